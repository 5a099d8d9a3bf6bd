#pragma once
/// One job button of a worker panel: shows whether the worker's kind can do this work, whether
/// the job is switched on and its level; a click switches the job.
#include "engine/Component.h"
#include "engine/PointerEventData.h"
#include "game/frame/records/Enums.h"

class SimRoleWorkCo;

class SimRoleWorkButtonCo : public engine::Component, public engine::IPointerClickHandler {
  LH_COMPONENT(SimRoleWorkButtonCo)
 public:
  engine::Ref<SimRoleWorkCo> simRoleWorkCo;
  SimWorkType simWorkType = SimWorkType::挖矿;
  engine::Ref<engine::GameObject> ownWorkGo;  ///< the look of a work it can do, switched off
  engine::Ref<engine::GameObject> enableGo;   ///< the look of a switched-on job
  engine::Ref<engine::GameObject> levelGo;    ///< its first child's label shows the job's level
  bool ownWork = false;
  bool enable = false;

  /// Refreshes the look.
  void Init();
  /// Switches the job on or off (on the worker's own copy and its current job).
  void ChangeWorkEnable();
  void OnPointerClick(engine::PointerEventData& e) override;

  static void Fields(engine::FieldList<SimRoleWorkButtonCo>& f);
  static void Methods(engine::MethodList<SimRoleWorkButtonCo>& m);
};
