#pragma once
/// Placing settlement buildings: the starting buildings on random free spots, a building dragged
/// from its card following the pointer with its cells marked green or red, placing it (and
/// paying) on release, cancelling; and clicks on placed buildings.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/sim/SimGrid.h"

class SimBuildCo;

class SimBuildMgr : public engine::Component {
  LH_COMPONENT(SimBuildMgr)
 public:
  /// Random cells tried for each starting building before it is left out.
  static constexpr int kInitAttempts = 11;

  static inline engine::Ref<SimBuildMgr> Instance;

  bool isbuilding = false;  ///< a placement is under way
  bool canBuild = false;    ///< the current footprint is allowed
  std::shared_ptr<SimBuildConf> _buildConf;  ///< the kind being placed; set by the building card
  std::vector<std::shared_ptr<SimGrid>> simGridList;  ///< cells of the current footprint
  std::vector<engine::Ref<engine::GameObject>> initBuildList;  ///< buildings placed at the start
  engine::Ref<engine::GameObject> _build;      ///< the building following the pointer
  engine::Ref<engine::GameObject> _buildCard;  ///< the card that started the placement

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The price of `conf` is affordable from the stock.
  bool JudgeCanPlace(const SimBuildConf& conf) const;
  /// Starts placing `_buildConf`.
  void StartBuild();
  /// Places the building being dragged, if `canBuild`, and pays for it.
  void GenBuild();
  /// Ends a placement without placing.
  void CancelPlace();
  /// The battle started a character placement: drops the dragged building (markers stay until
  /// the next judgement).
  void DropForRolePlacement();
  /// Puts the scene's and the level's starting buildings on random free spots.
  void InitBuild();
  /// Moves the dragged building to the pointer and judges and marks its footprint.
  void JudgeBuild();
  /// A primary click on a placed building (not through the UI) calls its OnClick.
  void ClickOpenBuild();

  static void Fields(engine::FieldList<SimBuildMgr>& f);
  static void Methods(engine::MethodList<SimBuildMgr>& m);

 private:
  void ClearMarks();
  /// Fades the settlement panel in again after a placement.
  void ReopenPanel();
  /// Gives a placed building its record, calls GenStart and lists it.
  void Register(SimBuildCo& b, engine::GameObject& go);
};
