/*
 * Runs a battle frame by frame: it moves and judges the held character, rebuilds both team lists
 * from the scene tags, then tests for victory on those fresh lists. A placement goes from
 * StartPlaceRole, which clones the template, through repeated judgements to PlaceRole, which pays
 * and hands the clone to a coroutine; starting characters join at that coroutine. The team lists
 * are also offered as shared copies with an index, and these must be dropped whenever the lists
 * change.
 */
#include "game/battle/FightMgr.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/GridCo.h"
#include "game/battle/GridMgr.h"
#include "game/battle/PlacementCard.h"
#include "game/battle/RewardCard.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/frame/scene/SoundFx.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"
#include "game/sim/SimBuildMgr.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/TeamSide.h"

namespace {
RoleAbCo* AbOf(engine::GameObject* g) { return g ? g->GetComponent<RoleAbCo>() : nullptr; }

bool IsPlatform(const RoleAbConf* conf) {
  if (!conf) return false;
  auto& kinds = conf->roleAbilityInit.roleSpecialTypeList;
  return std::find(kinds.begin(), kinds.end(), RoleSpecialType::平台) != kinds.end();
}

/// The configuration a unit is judged by: its own slot, else the one being placed.
const RoleAbConf* ConfOf(engine::GameObject* role, const RoleAbConf* fallback) {
  auto* ab = AbOf(role);
  return ab && ab->roleAbConf ? ab->roleAbConf.get() : fallback;
}

/// A live platform on `cell` that carries nobody, or null.
engine::GameObject* FreePlatform(const Grid& cell) {
  engine::GameObject* plane = cell.planeRole.get();
  auto* ab = AbOf(plane);
  if (!ab || ab->isDead || ab->roleOnPlane) return nullptr;
  return plane;
}

// Writes both ends of the link or neither. A platform is never linked to another one, and since
// the first link makes the platform taken, a second foot on the same platform changes nothing.
void LinkToPlatform(engine::GameObject* role, const Grid& cell, bool rolesIsPlatform) {
  if (rolesIsPlatform) return;
  engine::GameObject* plane = FreePlatform(cell);
  auto* ab = AbOf(role);
  if (!plane || !ab) return;
  ab->planeUnderRole = plane;
  AbOf(plane)->roleOnPlane = role;
}
}  // namespace

void FightMgr::Awake() {
  RegisterInstance(Instance, this);
  team1.teamName = TeamSide::kPlayer;
  team2.teamName = TeamSide::kEnemy;
}

void FightMgr::Start() { Init(); }

void FightMgr::Update() {
  // Read before the InputRuns test, so the shortcut also answers in frames where the rest of the
  // update is skipped.
  if (engine::Input::GetKeyDown("Z")) SkipToVictory();
  if (!GameMgr::InputRuns()) return;
  if (isPlacing) JudgePlaceRole();
  // Must come before the victory test, which takes an empty enemy list as proof that nobody is
  // left.
  GetTeamMember();
  JudgeSuccess();
}

void FightMgr::GetTeamMember() {
  team1.teamName = TeamSide::kPlayer;
  team2.teamName = TeamSide::kEnemy;
  // One walk for both sides, as FindGameObjectsWithTag would list each.
  team1.teamRoleList.clear();
  team2.teamRoleList.clear();
  gameObject().world()->VisitTaggedObjects([&](engine::GameObject& g) {
    // A unit already marked for destruction is left out although the world still visits it, so it
    // no longer holds back the victory.
    if (g.destroyPending()) return;
    if (g.tag == team1.teamName) team1.teamRoleList.emplace_back(&g);
    else if (g.tag == team2.teamName) team2.teamRoleList.emplace_back(&g);
  });
  // Only now are both lists complete; compared any earlier, a half-filled list would look like a
  // change and drop a copy that is still good.
  KeepWhileSame(team1, sharedTeam1_.value, sharedIndex1_.value);
  KeepWhileSame(team2, sharedTeam2_.value, sharedIndex2_.value);
}

// Compares units by address and position: [a, b] against [b, a] or [a] counts as a change, while a
// unit that merely moved does not. This lets one copy serve many frames as long as nobody joins or
// leaves.
void FightMgr::KeepWhileSame(const Team& team, std::shared_ptr<const Team>& shared,
                             std::shared_ptr<const TeamIndex>& index) {
  // A copy that holds the very units of the list, in its order, is what a new copy would be.
  auto same = [&](const Team& copy) {
    if (copy.teamName != team.teamName || copy.teamRoleList.size() != team.teamRoleList.size()) return false;
    for (std::size_t i = 0; i < copy.teamRoleList.size(); ++i)
      if (copy.teamRoleList[i].get() != team.teamRoleList[i].get()) return false;
    return true;
  };
  if (!shared || !same(*shared)) {
    // The index was built from this copy, so the two go together; an index kept alone would
    // describe units of an older list.
    shared = nullptr;
    index = nullptr;
  } else if (index && !index->Recent()) {
    index = nullptr;  // made afresh rather than carry many changes of rows
  }
}

// The team is recognised by its address, not its contents. Any other list, even an equal one, gets
// a fresh copy on each call that is not kept here.
std::shared_ptr<const Team> FightMgr::SharedTeam(const Team& team) {
  if (&team != &team1 && &team != &team2) return std::make_shared<const Team>(team);
  return KeptTeam(team);
}

std::shared_ptr<const TeamIndex> FightMgr::SharedIndex(const Team& team) { return KeptIndex(team); }

// Copies the list on first asking after a drop, so frames in which nobody asks cost nothing. The
// result refers to the slot itself, which the next change of the lists empties; a caller that
// needs the team for longer must copy the pointer, as SharedTeam does.
const std::shared_ptr<const Team>& FightMgr::KeptTeam(const Team& team) {
  static const std::shared_ptr<const Team> kNone;
  if (&team != &team1 && &team != &team2) return kNone;
  auto& shared = &team == &team1 ? sharedTeam1_ : sharedTeam2_;
  if (!shared.value) shared = std::make_shared<const Team>(team);
  return shared.value;
}

const std::shared_ptr<const TeamIndex>& FightMgr::KeptIndex(const Team& team) {
  static const std::shared_ptr<const TeamIndex> kNone;
  if (&team != &team1 && &team != &team2) return kNone;
  auto& index = &team == &team1 ? sharedIndex1_ : sharedIndex2_;
  // Built over the kept copy rather than the live list, so that index and copy describe the same
  // units in the same order.
  if (!index.value) index = std::make_shared<const TeamIndex>(KeptTeam(team));
  return index.value;
}

// Empties only the slots here. Whoever holds a pointer from SharedTeam or SharedIndex keeps the
// older state alive until letting go of it.
void FightMgr::TeamsChanged() {
  sharedTeam1_ = nullptr;
  sharedTeam2_ = nullptr;
  sharedIndex1_ = nullptr;
  sharedIndex2_ = nullptr;
}

// Makes one clone for each listed position. Neither the cell rules nor the price apply here, so
// the level's content alone decides where these characters stand.
void FightMgr::InitRole() {
  auto* enemies = EnemyMgr::Instance.get();
  auto* grid = GridMgr::instance.get();
  auto* res = GameResMgr::Instance.get();
  if (!LH_CHECK(enemies && grid && res, "no EnemyMgr, GridMgr or GameResMgr") || !enemies->levelConf) return;
  GameMgr* game = GameMgr::instance.get();
  for (auto& entry : enemies->levelConf->initRoleConf) {
    if (!entry.roleAbConf) continue;
    for (auto& at : entry.gridPosList) {
      auto tmpl = res->RolePrefabList(entry.roleAbConf->roleName);
      auto cell = grid->GetGridByGridPos(at.x, at.y);
      // Content names existing cells; a starting character off the grid is left out.
      if (!tmpl || !tmpl->root || !cell) continue;
      engine::GameObject* role = gameObject().world()->Instantiate(*tmpl, game ? game->roleGo.get() : nullptr);
      // The coroutine finds the cells from the world positions of the feet, so the clone has to
      // stand on its cell before that runs.
      role->transform().SetPosition(cell->pos);
      if (auto* ab = AbOf(role)) ab->roleAbConf = entry.roleAbConf;
      role->name = tmpl->root->name;
      StartCoroutine(StartPlaceRoleFinIE(role, cell->pos));
    }
  }
}

bool FightMgr::JudgeCanPlace(const RoleAbConf& conf) const {
  auto* res = ResMgr::Instance.get();
  return CanAfford(res ? res->resList : SimResList{}, conf.resCostList);
}

void FightMgr::StartPlaceRole(bool _freePlace) {
  if (!GameMgr::InputRuns() || !_roleAbConf) return;
  if (SimBuildMgr* bm = SimBuildMgr::Instance.get()) bm->DropForRolePlacement();
  if (isPlacing && _role) {
    auto* ab = AbOf(_role.get());
    // Asking again for the character already in hand keeps the clone, and returns before freePlace
    // is overwritten.
    if (ab && ab->roleAbConf && ab->roleAbConf->roleName == _roleAbConf->roleName) return;
    gameObject().world()->Destroy(_role.get());
  }
  freePlace = _freePlace;
  auto* res = GameResMgr::Instance.get();
  placeRole = res ? res->RolePrefabList(_roleAbConf->roleName) : nullptr;
  if (!placeRole || !placeRole->root) {
    // The flag may still be set from the clone destroyed above, and Update would go on judging a
    // placement that has none.
    isPlacing = false;
    return;
  }
  GameMgr* game = GameMgr::instance.get();
  engine::GameObject* anchor = game ? game->roleGo.get() : nullptr;
  engine::GameObject* role = gameObject().world()->Instantiate(*placeRole, anchor);
  if (anchor) role->transform().SetPosition(anchor->transform().position());
  // ConfOf prefers this slot, and the coroutine that finishes the placement relies on it alone.
  if (auto* ab = AbOf(role)) ab->roleAbConf = _roleAbConf;
  if (auto* co = role->GetComponent<RoleCo>()) co->isPlace = true;
  role->name = placeRole->root->name;
  // A template authored as an enemy (a bat, a goo) would otherwise lose the battle when its held
  // preview passes over the end zone on its way from the card bar.
  role->tag = TeamSide::kPlayer;
  _role = role;
  isPlacing = true;
}

// Has to run before gridList is replaced, since the list is the only record of which cells are
// lit; otherwise cells the pointer has left would stay coloured.
void FightMgr::ClearHighlights() {
  for (auto& cell : gridList) {
    if (!cell || !cell->gridGo) continue;
    if (auto* co = cell->gridGo->GetComponent<GridCo>()) {
      if (co->redBottom) co->redBottom->SetActive(false);
      if (co->greenBottom) co->greenBottom->SetActive(false);
    }
  }
  gridList.clear();
}

void FightMgr::JudgePlaceRole() {
  if (!_roleAbConf || !_role) {
    CancelPlace();
    return;
  }
  // Tested on every judgement, not just at the start, because the stock can shrink while the
  // character is held.
  if (!JudgeCanPlace(*_roleAbConf) && !freePlace) {
    CancelPlace();
    return;
  }
  // JudgePlaceRoleByGrid starts from this value and can only lower it. Without the reset, one
  // refused cell would make every later judgement negative.
  canPlace = true;
  ClearHighlights();
  GameMgr* game = GameMgr::instance.get();
  engine::Vec3 hit = game ? game->GetHitPos1() : engine::Vec3{};
  // Moved before judging, because the feet are looked up where the clone stands now.
  _role->transform().SetPosition({hit.x, hit.y, 0});
  auto [ok, cells] = JudgePlaceRoleByGrid(_role.get(), hit);
  canPlace = ok;
  gridList = std::move(cells);
  for (auto& cell : gridList) {
    if (!cell || !cell->gridGo) continue;
    if (auto* co = cell->gridGo->GetComponent<GridCo>()) {
      if (co->greenBottom) co->greenBottom->SetActive(canPlace);
      if (co->redBottom) co->redBottom->SetActive(!canPlace);
    }
  }
}

// Collects refused cells as well, so that the caller can light them red. A single failing cell or
// foot refuses the whole unit: with three feet, one of them past the edge, the verdict is false
// and two cells are returned.
std::pair<bool, std::vector<std::shared_ptr<Grid>>> FightMgr::JudgePlaceRoleByGrid(engine::GameObject* role_temp,
                                                                                  engine::Vec3 pos) {
  bool ok = canPlace;
  std::vector<std::shared_ptr<Grid>> cells;
  auto* grid = GridMgr::instance.get();
  const RoleAbConf* conf = ConfOf(role_temp, _roleAbConf.get());
  if (!LH_CHECK(grid, "no GridMgr") || !conf) return {false, cells};
  bool platform = IsPlatform(conf);

  auto check = [&](const std::shared_ptr<Grid>& cell) {
    cells.push_back(cell);
    // Without placeGrid the cell is noted but sets no condition; the unit must still be over the
    // grid.
    if (!conf->placeGrid) return;
    if (cell->haveRole) ok = false;
    GridType offered = cell->gridConf ? cell->gridConf->gridType : GridType::草地;
    if (engine::GameObject* plane = cell->planeRole.get()) {
      auto* ab = AbOf(plane);
      if (!ab || ab->isDead || ab->roleOnPlane || platform) {
        ok = false;
        return;
      }
      // A platform replaces the ground beneath it: on a 水池 cell, one whose gridPlaneType is 草地
      // accepts a unit that lists only 草地.
      offered = ab->roleAbConf ? ab->roleAbConf->gridPlaneType : offered;
    } else if (!cell->gridConf) {
      ok = false;
      return;
    }
    if (std::find(conf->gridTypeList.begin(), conf->gridTypeList.end(), offered) == conf->gridTypeList.end())
      ok = false;
  };

  auto* move = role_temp ? role_temp->GetComponent<RoleMoveCo>() : nullptr;
  if (move && !move->bottomPos.empty()) {
    for (auto& foot : move->bottomPos) {
      auto cell = foot ? grid->GetGridByPos(foot->transform().position()) : nullptr;
      if (!cell) {
        ok = false;
        continue;
      }
      check(cell);
    }
  } else {
    auto cell = grid->GetGridByPos(pos);
    if (!cell)
      ok = false;
    else
      check(cell);
  }
  return {ok, cells};
}

void FightMgr::PlaceRole() {
  if (!isPlacing) return;
  JudgePlaceRole();
  // The fresh judgement may have cancelled the placement and cleared _roleAbConf, which is read
  // below, so isPlacing is tested a second time.
  if (!isPlacing || !canPlace) return;
  GameMgr* game = GameMgr::instance.get();
  engine::Vec3 hit = game ? game->GetHitPos1() : engine::Vec3{};
  StartCoroutine(StartPlaceRoleFinIE(_role, hit));
  // _role still points at the placed unit. StartPlaceRole destroys it only while this flag is set,
  // so clearing the flag keeps the unit alive when the next placement begins, and stops Update
  // from dragging it along.
  isPlacing = false;
  ClearHighlights();
  if (auto* res = ResMgr::Instance.get(); LH_CHECK(res, "no ResMgr")) SpendRes(res->resList, _roleAbConf->resCostList);
  if (_roleCard)
    if (auto* card = _roleCard->GetComponent<PlacementCard>()) card->OnPlaced(_roleAbConf->cardCD);
  if (game && game->isGamePaused) game->JudgeGamePause();
}

// Also clears the configuration, so StartPlaceRole does nothing until a card has set one again.
// Nothing has been paid at this point, as the price is taken in PlaceRole.
void FightMgr::CancelPlace() {
  if (_role) gameObject().world()->Destroy(_role.get());
  _role = nullptr;
  _roleAbConf = nullptr;
  isPlacing = false;
  ClearHighlights();
}

// Takes its arguments by value because it resumes after the caller has returned, and tests the
// unit again since it may be destroyed during the wait.
engine::Routine FightMgr::StartPlaceRoleFinIE(engine::Ref<engine::GameObject> role, engine::Vec3 pos) {
  co_await engine::NextFrame{};
  if (!role) co_return;
  auto* grid = GridMgr::instance.get();
  if (!LH_CHECK(grid, "no GridMgr")) co_return;
  // No fallback here: by now _roleAbConf may belong to another character or be cleared.
  bool platform = IsPlatform(ConfOf(role.get(), nullptr));
  auto* move = role->GetComponent<RoleMoveCo>();
  if (move && !move->bottomPos.empty()) {
    engine::Vec3 sum;
    int feet = 0;
    for (auto& foot : move->bottomPos) {
      auto cell = foot ? grid->GetGridByPos(foot->transform().position()) : nullptr;
      if (!cell) continue;
      sum = sum + cell->pos;
      ++feet;
      LinkToPlatform(role.get(), *cell, platform);
    }
    // Centres the unit between its cells: feet on cells at x = 1 and x = 2 put it at 1.5, and feet
    // off the grid do not count. Moving it after the loop leaves every foot to be looked up from
    // the place of release.
    if (feet > 0) role->transform().SetPosition(sum * (1.0f / float(feet)));
  } else if (auto cell = grid->GetGridByPos(pos)) {
    role->transform().SetPosition(cell->pos);
    LinkToPlatform(role.get(), *cell, platform);
  }
  // Set up last, when position and platform link are settled.
  if (auto* co = role->GetComponent<RoleCo>()) co->Init();
  role->tag = TeamSide::kPlayer;
}

void FightMgr::AddRewardCard(const std::shared_ptr<engine::Sprite>& img, const std::string& text) {
  if (!LH_CHECK(simpleCard && rewardCardGrid, "simpleCard or rewardCardGrid is not set")) return;
  engine::GameObject* card = gameObject().world()->Instantiate(*simpleCard, rewardCardGrid.get());
  if (auto* co = card->GetComponent<RewardCard>()) co->ShowReward(img, text);
}

void FightMgr::JudgeSuccess() {
  auto* enemies = EnemyMgr::Instance.get();
  if (!enemies || !enemies->levelConf || enemies->levelConf->waveList.empty()) return;
  const LevelConf& level = *enemies->levelConf;
  // With wave ids 1, 2, 3, clearing wave 2 is not enough, as 2 differs from 3; the last wave must
  // also have finished spawning, or the gap between two enemies would count as victory.
  if (enemies->wave.waveId != level.waveList.back().waveId || !enemies->waveEnd || !team2.teamRoleList.empty())
    return;
  GameMgr* game = GameMgr::instance.get();
  if (game) game->isGameEnd = true;
  if (LH_CHECK(successUI, "successUI is not set")) {
    successUI->SetActive(true);
    SoundFx::Play(successUI.get(), "victory");
  }

  AddRewardCard(game ? game->coinImg : nullptr, engine::NumberText(level.levelRewardCoin));
  for (auto& r : level.levelRewardRole)
    if (r) AddRewardCard(r->roleImg, r->roleName);
  for (auto& b : level.levelRewardSimBuild)
    if (b) AddRewardCard(b->buildImg, b->simBuild.buildName);
  for (auto& w : level.levelRewardSimRole)
    if (w) AddRewardCard(w->simRoleAb.roleImg, w->simRoleAb.roleName);

  // Independent of the display above: a missing successUI or card template only hides the rewards,
  // which are still saved.
  if (auto* save = DataSaveMgr::Instance.get(); LH_CHECK(save, "no DataSaveMgr")) {
    save->AddPlayerCoin(level.levelRewardCoin);
    save->AddPlayerRole(level.levelRewardRole);
    save->AddPlayerBuild(level.levelRewardSimBuild);
    save->AddPlayerWorker(level.levelRewardSimRole);
    save->AddPlayerFinishedLevel({level.levelId});
    save->AddPlayerUnlockLevel(level.unlockLevelIdList);
  }
}

// Sets just what JudgeSuccess reads and calls it at once, because the next walk over the tags
// would put enemies still in the scene back into team2.
void FightMgr::SkipToVictory() {
  auto* enemies = EnemyMgr::Instance.get();
  if (!enemies || !enemies->levelConf || enemies->levelConf->waveList.empty()) return;
  enemies->waveID = int(enemies->levelConf->waveList.size()) - 1;
  enemies->wave = enemies->levelConf->waveList.back();
  enemies->waveEnd = true;
  team2.teamRoleList.clear();
  // The list was emptied outside the usual walk, so the shared copies have to be dropped by hand.
  TeamsChanged();
  JudgeSuccess();
  engine::Log::Write("游戏已跳过并触发胜利");
}

// The shared copies and indexes are not listed, as they are made again from the lists on demand.
void FightMgr::Fields(engine::FieldList<FightMgr>& f) {
  f("team1", &FightMgr::team1).Optional();
  f("team2", &FightMgr::team2).Optional();
  f("placeRole", &FightMgr::placeRole).Optional();
  f("_roleAbConf", &FightMgr::_roleAbConf).Optional();
  f("_role", &FightMgr::_role).Optional();
  f("_roleCard", &FightMgr::_roleCard).Optional();
  f("isPlacing", &FightMgr::isPlacing).Optional();
  f("canPlace", &FightMgr::canPlace).Optional();
  f("freePlace", &FightMgr::freePlace).Optional();
  f("gridList", &FightMgr::gridList).Optional();
  f("successUI", &FightMgr::successUI);
  f("lossUI", &FightMgr::lossUI);
  f("rewardCardGrid", &FightMgr::rewardCardGrid);
  f("simpleCard", &FightMgr::simpleCard);
}

void FightMgr::Methods(engine::MethodList<FightMgr>& m) {
  m("StartPlaceRole", &FightMgr::StartPlaceRole);
  m("PlaceRole", &FightMgr::PlaceRole);
  m("CancelPlace", &FightMgr::CancelPlace);
  m("InitRole", &FightMgr::InitRole);
  m("GetTeamMember", &FightMgr::GetTeamMember);
  m("JudgePlaceRole", &FightMgr::JudgePlaceRole);
  m("JudgeSuccess", &FightMgr::JudgeSuccess);
}

// After the wave spawner and the grid: the starting characters need both.
LH_REGISTER_COMPONENT(FightMgr, -70);
