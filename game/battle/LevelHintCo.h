#pragma once
/// The hint panel of the battle screen: shows the running level's hints (`LevelConf.hintList`), each
/// when the battle starts or when its wave starts, one at a time; a click on the panel dismisses it.
/// The battle goes on while a hint shows.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class LevelHintCo : public engine::Component {
  LH_COMPONENT(LevelHintCo)
 public:
  engine::Ref<engine::GameObject> hintPanel;  ///< shown while a hint is up; its click calls Dismiss
  engine::Ref<engine::Text> hintText;
  int shownCount = 0;  ///< hints of the level shown so far
  int current = -1;    ///< index in hintList of the hint up, or -1

  void Update() override;
  /// Hides the hint up; the next one due, if any, shows on the next frame.
  void Dismiss();

  static void Fields(engine::FieldList<LevelHintCo>& f);
  static void Methods(engine::MethodList<LevelHintCo>& m);

 private:
  std::vector<bool> shown_;
};
