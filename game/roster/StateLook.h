#pragma once
/// On an animated body: shows a skin of its skeleton while its animator is in a named state (the
/// mushroom's hidden pose, the angel's fallen one) and the skin it replaced once the state is left.
/// The skeletons have no poses of their own, so a state's look is a skin.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Types.h"

struct StateSkin {
  LH_RECORD(StateSkin)
  std::string state;
  std::string skin;
  static void Fields(engine::FieldList<StateSkin>& f);
};

class StateLook : public engine::Component {
  LH_COMPONENT(StateLook)
 public:
  std::vector<StateSkin> stateSkins;  ///< authored

  static void Fields(engine::FieldList<StateLook>& f);
  void LateUpdate() override;

 private:
  std::string base_;     ///< the skin to go back to; empty while no state's look is shown
  std::string applied_;  ///< the look shown
};
