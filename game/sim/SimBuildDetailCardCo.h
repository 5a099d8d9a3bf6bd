#pragma once
/// The building detail card that follows the pointer over a building card: the kind's name,
/// kind, description and what workers take from it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/sim/RoleCardResCostGo.h"

class SimBuildDetailCardCo : public engine::Component {
  LH_COMPONENT(SimBuildDetailCardCo)
 public:
  std::shared_ptr<SimBuildConf> simBuildConf;
  engine::Ref<engine::Text> buildName;
  engine::Ref<engine::Text> buildType;
  engine::Ref<engine::Text> buildIntro;
  std::vector<RoleCardResCostGo> roleCardResCostGoList;  ///< grows as new resource types are met
  engine::Ref<engine::GameObject> BuildAbGo;  ///< parent of created entries
  std::shared_ptr<engine::Template> ResNumGo;  ///< one entry: "图标" image and "花费数值" label

  /// Fills the card from `simBuildConf`: its labels and its yields.
  void SetData();

  static void Fields(engine::FieldList<SimBuildDetailCardCo>& f);
};
