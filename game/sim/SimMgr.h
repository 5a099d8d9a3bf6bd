#pragma once
/// The hub of a settlement level: the placed buildings and the hired workers, the worker limit,
/// hiring, the worker groups, the resource-table mappings, the owned building and worker cards,
/// the chosen worker kind's price, and the two detail cards that follow the pointer.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/sim/RoleCardResCostGo.h"
#include "game/sim/SimRoleGroup.h"

class SimMgr : public engine::Component {
  LH_COMPONENT(SimMgr)
 public:
  /// Workers allowed before any house is placed.
  static constexpr int kBaseWorkerLimit = 5;

  static inline engine::Ref<SimMgr> Instance;

  engine::Ref<engine::GameObject> BuildGo;    ///< parent of every building
  engine::Ref<engine::GameObject> SimRoleGo;  ///< parent of every worker
  std::shared_ptr<SimRoleConf> simRoleConf;   ///< the kind chosen for hiring
  int workerNumMax = 0;
  std::vector<engine::Ref<engine::GameObject>> workerList;  ///< in order of hiring
  std::vector<SimRoleGroup> workerGroupList;
  std::vector<std::shared_ptr<SimBuild>> buildList;  ///< placed buildings, in order of placement
  bool canGen = false;
  engine::Ref<engine::GameObject> genWorkerMask;
  engine::Ref<engine::Text> workerNumText;
  engine::Ref<engine::GameObject> workerUIList;    ///< parent of the worker panels
  std::shared_ptr<engine::Template> workerUIGo;    ///< the worker panel (SimRoleWorkCo)
  engine::Ref<engine::Image> workerImg;
  engine::Ref<engine::Text> workerNameText;
  std::vector<RoleCardResCostGo> workerCostList;
  std::vector<std::shared_ptr<SimBuildConf>> simBuildConfList;  ///< owned building kinds
  std::shared_ptr<engine::Template> buildCard;
  engine::Ref<engine::GameObject> buildCardGrid;
  engine::Ref<engine::GameObject> buildDetailCard;
  bool buildDetailCardShow = false;
  std::vector<std::shared_ptr<SimRoleConf>> simRoleConfList;  ///< owned worker kinds
  std::shared_ptr<engine::Template> simRoleCard;
  engine::Ref<engine::GameObject> simRoleCardGrid;
  engine::Ref<engine::GameObject> simRoleDetailCard;
  bool simRoleDetailCardShow = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The hire check: the limit first, then the price; shows its message when it fails.
  bool JudgeGenWorker(const SimRoleConf& conf);
  /// Hires one worker of `simRoleConf` (checks again first).
  void GenWorker();
  /// Wires the plus and minus buttons of every group but the idle one.
  void InitWorkerGroup();
  /// Writes every group's labels.
  void UpdateWorkerGroup();
  /// Moves one worker between the idle group and the group named `type` (+1 into it, -1 out).
  void ChangeWorkerNum(int num, const std::string& type);
  void DistributeWorker(int num, SimRoleGroup& simRoleGroup, SimRoleGroup& simRoleGroupXian);
  void RestWorker(int num, SimRoleGroup& simRoleGroup, SimRoleGroup& simRoleGroupXian);

  std::vector<SimResType> BuildToRes(SimBuildType simBuildType) const;
  /// Answered from a per-work cache: the table does not change during a level.
  const std::vector<SimBuildType>& WorkToBuild(SimWorkType simWorkType);
  SimResType WorkToRes(SimWorkType simWorkType) const;

  void GenBuildCard();
  void GenSimRoleCard();
  void SetBuildDetailCard(const std::shared_ptr<SimBuildConf>& conf);
  void SetSimRoleDetailCard(const std::shared_ptr<SimRoleConf>& conf);
  void CloseDetailCard();
  void CloseSimUIGo();
  /// Shows the chosen kind's picture, name and price.
  void UpdateWorkerInfo();
  /// The scene object of the first main building in `buildList`, or null.
  engine::GameObject* MainBuilding() const;

  static void Fields(engine::FieldList<SimMgr>& f);
  static void Methods(engine::MethodList<SimMgr>& m);

 private:
  SimRoleGroup* Group(const std::string& roleName);
  std::array<std::optional<std::vector<SimBuildType>>, 4> workToBuild_;
  bool groupsWired_ = false;
};
