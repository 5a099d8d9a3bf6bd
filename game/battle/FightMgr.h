#pragma once
/// The battle manager: starting characters, both teams, placing a character held under the
/// pointer, the victory test with its rewards, and the "Z" development shortcut.
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ResetOnCopy.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/battle/Grid.h"
#include "game/battle/Team.h"
#include "game/battle/TeamIndex.h"
#include "game/frame/records/RoleAbConf.h"

class FightMgr : public engine::Component {
  LH_COMPONENT(FightMgr)
 public:
  static inline engine::Ref<FightMgr> Instance;

  Team team1;  ///< the player's units
  Team team2;  ///< the enemies
  std::shared_ptr<engine::Template> placeRole;  ///< template of the character being placed
  /// Configuration of the character being placed; the card sets it before StartPlaceRole.
  std::shared_ptr<RoleAbConf> _roleAbConf;
  engine::Ref<engine::GameObject> _role;      ///< the held clone following the pointer
  engine::Ref<engine::GameObject> _roleCard;  ///< the card that started the placement
  bool isPlacing = false;
  bool canPlace = false;   ///< the last judgement's verdict
  bool freePlace = false;  ///< kept even when the price can no longer be paid (drop cards)
  std::vector<std::shared_ptr<Grid>> gridList;  ///< cells highlighted by the last judgement
  engine::Ref<engine::GameObject> successUI;
  engine::Ref<engine::GameObject> lossUI;
  engine::Ref<engine::GameObject> rewardCardGrid;
  std::shared_ptr<engine::Template> simpleCard;  ///< a reward card: "Img" and "nameText"

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Starts holding a clone of `_roleAbConf`'s character.
  void StartPlaceRole(bool _freePlace);
  /// On release after a positive judgement: places the held clone if a fresh judgement agrees.
  void PlaceRole();
  /// Drops the held clone.
  void CancelPlace();
  /// Whether the stock covers every cost of the configuration (equal included).
  bool JudgeCanPlace(const RoleAbConf& conf) const;

  void Init() { InitRole(); }
  /// Places the level's starting characters.
  void InitRole();
  /// Rebuilds both teams from the scene tags.
  void GetTeamMember();
  /// Judges the held clone at the pointer's ground point and lights its cells.
  void JudgePlaceRole();
  /// The cell rules for `role_temp` at `pos`: the verdict (starting from `canPlace`) and the cells.
  std::pair<bool, std::vector<std::shared_ptr<Grid>>> JudgePlaceRoleByGrid(engine::GameObject* role_temp,
                                                                          engine::Vec3 pos);
  /// The victory test; on victory shows the reward cards and writes the rewards to the save.
  void JudgeSuccess();
  /// The "Z" shortcut: the last wave counts as spawned and no enemy is left.
  void SkipToVictory();
  /// An unchanging copy of `team` (team1 or team2) as it stands now, made once per change of the
  /// lists and shared by every unit that asks until the next change: each unit keeps the lists
  /// it saw in its own frame without copying them itself.
  std::shared_ptr<const Team> SharedTeam(const Team& team);
  /// The row index of SharedTeam(team), made on first asking; null for a list that is not shared.
  std::shared_ptr<const TeamIndex> SharedIndex(const Team& team);
  /// SharedTeam and SharedIndex of team1 or team2, held here until the lists change; an empty
  /// pointer for any other team.
  const std::shared_ptr<const Team>& KeptTeam(const Team& team);
  const std::shared_ptr<const TeamIndex>& KeptIndex(const Team& team);
  /// Drops the shared copies; called whenever the lists may have changed.
  void TeamsChanged();

  static void Fields(engine::FieldList<FightMgr>& f);
  static void Methods(engine::MethodList<FightMgr>& m);

 private:
  /// A frame after placing: snaps the unit onto its cells, links it to a platform, sets it up.
  engine::Routine StartPlaceRoleFinIE(engine::Ref<engine::GameObject> role, engine::Vec3 pos);
  void ClearHighlights();
  /// After the lists were walked again: drops the shared copy of `team` and its index unless the
  /// copy still holds the same units, and an index that has too many changes to carry.
  static void KeepWhileSame(const Team& team, std::shared_ptr<const Team>& shared,
                            std::shared_ptr<const TeamIndex>& index);
  void AddRewardCard(const std::shared_ptr<engine::Sprite>& img, const std::string& text);
  engine::ResetOnCopy<std::shared_ptr<const Team>> sharedTeam1_, sharedTeam2_;
  engine::ResetOnCopy<std::shared_ptr<const TeamIndex>> sharedIndex1_, sharedIndex2_;
};
