#pragma once
/// The panel of one hired worker: its kind's name and four job buttons, one per kind of work, by
/// which the player switches that worker's jobs on and off.
#include <vector>

#include "engine/Component.h"
#include "engine/Text.h"
#include "game/frame/records/SimRoleConf.h"

class SimRoleWorkCo : public engine::Component {
  LH_COMPONENT(SimRoleWorkCo)
 public:
  engine::Ref<engine::GameObject> simRoleGo;  ///< the worker this panel steers
  SimRole simRole;  ///< its `simRoleConf` is the worker's kind
  engine::Ref<engine::Text> roleName;
  /// The job buttons, in the order of the work kinds 挖矿, 食物, 伐木, 能量.
  std::vector<engine::Ref<engine::GameObject>> SimRoleWorkButtonList;

  void Start() override;
  /// Shows the kind's name and sets up the four buttons.
  void Init();

  static void Fields(engine::FieldList<SimRoleWorkCo>& f);
};
