#pragma once
/// The worker detail card that follows the pointer over a worker-kind card: its name and price.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/sim/RoleCardResCostGo.h"

class SimRoleDetailCardCo : public engine::Component {
  LH_COMPONENT(SimRoleDetailCardCo)
 public:
  std::shared_ptr<SimRoleConf> simRoleConf;
  engine::Ref<engine::Text> simRoleName;
  std::vector<RoleCardResCostGo> roleCardResCostGoList;
  engine::Ref<engine::GameObject> BuildAbGo;
  std::shared_ptr<engine::Template> ResNumGo;

  /// Fills the card from `simRoleConf`: its name and its hiring price.
  void SetData();

  static void Fields(engine::FieldList<SimRoleDetailCardCo>& f);
};
