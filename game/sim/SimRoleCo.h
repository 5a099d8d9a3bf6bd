#pragma once
/// A hired worker: each frame it picks the building of its most preferred switched-on job that
/// has one, walks there, picks every 2 seconds until its load is full, walks home to the main
/// building and adds the load to the stock. A worker whose current job is switched off stands
/// still. It works on its own copy of its kind's values.
#include <memory>

#include "engine/Component.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"

class SimRoleCo : public engine::Component {
  LH_COMPONENT(SimRoleCo)
 public:
  /// Seconds at a building between two picks, for every kind and job.
  static constexpr float kPickSeconds = 2;
  /// Within this distance a worker is at its target or at home.
  static constexpr float kArriveDistance = 0.5f;

  SimRole simRole;  ///< its kind (authored), its own values (set-up) and its group
  engine::Ref<engine::GameObject> home;
  SimWork simWork;  ///< the current job
  engine::Ref<engine::GameObject> appointTarget;  ///< an optional fixed building; normally empty
  engine::Ref<engine::GameObject> target;  ///< the building of the current job, chosen every frame
  float carryResWeight = 0;  ///< weight of the current load
  SimResList resCarryNumList;  ///< the load: one record per resource-table row
  float workTime = 0;
  float workMaxTime = 0;
  bool goHome = false;
  /// Optional looks: shown while the worker carries anything, and the body turned to face its way.
  engine::Ref<engine::GameObject> carryGo;
  engine::Ref<engine::GameObject> bodyGo;

  void Start() override;
  void Update() override;

  /// Its own copy of the kind, an empty load, home, and the current job switched off.
  virtual void SetUp();
  /// After a move between groups: a switched-off current job restarts the work timer.
  void DistributeWorker();
  engine::GameObject* FindTargetBuild();
  void RoleMove();
  void GoWork();
  void GoHome();
  void GetCarry();
  void SubmitCarry();

  static void Fields(engine::FieldList<SimRoleCo>& f);

 private:
  /// The weight of one unit of `type`, from the resource table (0 when it has no row).
  static float WeightOfRes(SimResType type);
  /// The weight of the current job's resource.
  float WeightOfJob() const;
  void WalkTowards(engine::Vec3 p);
  void ShowLoad();
  std::shared_ptr<SimBuild> targetBuild_;  ///< the record of `target`
};
