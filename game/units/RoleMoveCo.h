#pragma once
/// Where a unit stands and whom it can reach: its lane cells, settling on its row (sinking in
/// water), the nearest valid enemy, walking toward it and facing the enemy side.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ResetOnCopy.h"
#include "engine/Routine.h"
#include "game/battle/Team.h"
#include "game/battle/TeamIndex.h"
#include "game/frame/records/Enums.h"
#include "game/units/KeptPlacement.h"
#include "game/units/TargetFilter.h"

namespace engine {
enum class MaskInteraction;
}
class RoleAbCo;
class RoleCo;
struct Grid;

class RoleMoveCo : public engine::Component {
  LH_COMPONENT(RoleMoveCo)
 public:
  engine::Ref<RoleCo> roleCo;
  std::vector<SkillAimDisType> skillAimDisTypeList;  ///< search flags of the walking target
  std::vector<engine::Ref<engine::GameObject>> bottomPos;  ///< footprint markers; empty: one cell
  std::shared_ptr<Grid> grid;  ///< the cell under the root, or none
  std::vector<std::shared_ptr<Grid>> gridList;  ///< the cells the unit stands on
  engine::Ref<engine::GameObject> aim;          ///< the walking target, or none
  float roleMoveRandomPos = 0;  ///< vertical offset on the row, drawn in [-0.15, 0]
  /// The unit's own team as of the unit's last frame; none until first assigned. Shared with
  /// every unit that saw the same lists (FightMgr::SharedTeam), not copied into each.
  std::shared_ptr<const Team> friendTeam;
  std::shared_ptr<const Team> enemyTeam;  ///< the opposing team as of the last frame
  float moveMinDis = 1;
  bool forceMoving = false;  ///< a forced move owns the position; row settling waits
  std::vector<engine::Ref<engine::GameObject>> bodyAlwaysNormalList;
  std::shared_ptr<engine::Material> normalMaterial;
  std::shared_ptr<engine::Material> insideMaterial;  ///< authored; no rule reads it
  std::shared_ptr<engine::Material> outsideMaterial;

  static void Fields(engine::FieldList<RoleMoveCo>& f);

  /// Claims the unit's cells when it is placed (each cell lists the unit once).
  void Init();
  /// Frees the claimed cells the unit no longer stands on (after GetGridList, every frame).
  void LeaveCellsBehind();
  void GetGridList();
  void FriendEnemyTeam();

  /// The nearest valid target to `go` in the enemy team.
  engine::GameObject* FindNearestAim(engine::GameObject* go, const SpecialConditions& sc);
  /// The nearest valid target to `go` among `list`; ties keep the earlier unit.
  engine::GameObject* FindNearestAim(const std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* go,
                                     const SpecialConditions& sc);
  /// Every valid target of the "friend" or "enemy" team closer to `pos` than `dis`, in team order.
  std::vector<engine::GameObject*> FindNearestAim(engine::Vec3 pos, const std::string& team, float dis,
                                                  const SpecialConditions& sc);
  /// The nearest valid enemy hit by the rays of RoleCo::ReturnAppointDirection(index).
  engine::GameObject* FindAppointAim(int index, engine::GameObject* go, const SpecialConditions& sc);
  /// The target filter shared by every search.
  bool JudgeBool(engine::GameObject* target, const SpecialConditions& sc);
  /// A candidate is valid when alive, both units stand on cells and the filter accepts it.
  bool IsValidAim(engine::GameObject* target, const SpecialConditions& sc);
  /// The units of `friendTeam` / `enemyTeam`; empty until assigned.
  const std::vector<engine::Ref<engine::GameObject>>& FriendList() const;
  const std::vector<engine::Ref<engine::GameObject>>& EnemyList() const;

  void Move();
  void NPCMove1();
  void FaceToEnemy();
  void ChangeRolePos();

  void GridChangeMaskInteraction();
  void GridChangeMaskInteraction(const std::shared_ptr<Grid>& cell, engine::GameObject* go);
  void ChangeMaskInteraction(engine::MaskInteraction interaction);
  void ChangeMaskInteraction(engine::MaskInteraction interaction, engine::GameObject* go);

  /// Moves `go` to `target` in `time` seconds; the caller starts it and owns forceMoving.
  engine::Routine ForceMoveTime(engine::GameObject* go, engine::Vec3 target, float time);

  void Start() override;
  void Update() override;

 private:
  /// The water look over `cell` for this unit; none over no cell or a cell without a type.
  std::optional<engine::MaskInteraction> MaskFor(const std::shared_ptr<Grid>& cell) const;
  /// A candidate's parts, looked up once per candidate of a search.
  struct Candidate {
    engine::GameObject* go = nullptr;
    RoleAbCo* ab = nullptr;
    RoleMoveCo* move = nullptr;
    engine::Vec3 pos;
  };
  static Candidate PartsOf(engine::GameObject* target);
  bool IsValidAim(const Candidate& c, float ownX, const SpecialConditions& sc) const;
  bool JudgeBool(const Candidate& c, float ownX, const SpecialConditions& sc) const;
  /// The search among `list` (FriendList or EnemyList): by `index` where it may be used, else
  /// every unit; calls `f(candidate)` in team order for each unit that passes the filter and for
  /// which `near(position)` holds. `near` is asked first, knowing only where the unit
  /// stands: the filter changes nothing, so a unit too far to matter need not be judged. `ownX` is
  /// this unit's world x.
  template <class Near, class F>
  void ForEachValidAim(const std::vector<engine::Ref<engine::GameObject>>& list, const TeamIndex* index,
                       const SpecialConditions& sc, float ownX, Near&& near, F&& f) const;
  /// The index of `team` when it is the index of this very list.
  static const TeamIndex* IndexFor(const std::shared_ptr<const Team>& team,
                                   const std::shared_ptr<const TeamIndex>& index);
  void SetGridList(std::vector<std::shared_ptr<Grid>> cells);
  /// The root's settling on its row: the same point frame after frame is not set again.
  engine::ResetOnCopy<KeptPlacement> placed_;
  engine::ResetOnCopy<std::shared_ptr<const TeamIndex>> friendIndex_, enemyIndex_;
  std::shared_ptr<Grid> lastGrid;
  std::vector<std::shared_ptr<Grid>> claimedCells;  ///< the cells Init claimed and not yet left
};
