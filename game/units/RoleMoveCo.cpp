/*
 * Keeps a unit's place on the battle grid, walks it toward the other side and finds targets for
 * its skills. In a frame, Update settles height and masks from the cell found earlier, refreshes
 * the cells under the unit, frees claimed cells it has left, picks an aim, walks or stands, and
 * last renews its hold on the team lists. The searches share one set of tests: alive, standing on
 * cells, of a wanted kind, in the same row and ahead. Where a TeamIndex matches the team copy it
 * narrows or speeds the walk through the list, but the tests still decide.
 */
#include "game/units/RoleMoveCo.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics2D.h"
#include "engine/Project.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "game/battle/FightMgr.h"
#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/units/KeptPlacement.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/TeamSide.h"

namespace {

// Stands for "nothing found yet" in the searches and for "no usable skill" in NPCMove1.
constexpr float kFarthest = std::numeric_limits<float>::max();
// Lets FriendList and EnemyList return a reference even while no team is held.
const std::vector<engine::Ref<engine::GameObject>> kNoTeamUnits;

bool HasType(const RoleAbCo* ab, RoleSpecialType t) {
  if (!ab) return false;
  auto& l = ab->roleAb.roleSpecialTypeList;
  return std::find(l.begin(), l.end(), t) != l.end();
}

const std::shared_ptr<Grid>& CellAt(engine::Vec3 pos) {
  // Static, because the function returns a reference and needs an empty cell that outlives the
  // call when there is no grid manager.
  static const std::shared_ptr<Grid> kNoCell;
  GridMgr* grid = GridMgr::instance.get();
  return grid ? grid->GridRefByPos(pos) : kNoCell;
}

// The same pointer sharing the same ownership: assigning one to the other would change nothing.
bool SamePointer(const std::shared_ptr<Grid>& a, const std::shared_ptr<Grid>& b) {
  return a.get() == b.get() && !a.owner_before(b) && !b.owner_before(a);
}

std::string GridName(const std::shared_ptr<Grid>& g) { return g ? g->gridName : std::string(); }

bool Listed(const Grid& cell, const engine::GameObject& unit) {
  return std::any_of(cell.placeRoleList.begin(), cell.placeRoleList.end(), [&](auto& r) { return r.get() == &unit; });
}

// Transform::Find of one name, without making strings of it every frame.
engine::GameObject* MoveChildNamed(const engine::GameObject& parent, std::string_view name) {
  // Looks at direct children only, and takes the name whole: a path with slashes finds nothing.
  for (auto& c : parent.children())
    if (c->name == name) return c.get();
  return nullptr;
}

bool Contains(const std::vector<std::shared_ptr<Grid>>& cells, const std::shared_ptr<Grid>& cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void RoleMoveCo::Fields(engine::FieldList<RoleMoveCo>& f) {
  f("roleCo", &RoleMoveCo::roleCo).Optional();
  f("skillAimDisTypeList", &RoleMoveCo::skillAimDisTypeList).Optional();
  f("bottomPos", &RoleMoveCo::bottomPos).Optional();
  // Cells and teams are given by name, with an empty string where there is none.
  f.Dumped("grid", [](const RoleMoveCo& c) { return GridName(c.grid); });
  f.Dumped("gridList", [](const RoleMoveCo& c) {
    std::vector<std::string> names;
    for (auto& g : c.gridList) names.push_back(GridName(g));
    return names;
  });
  f("aim", &RoleMoveCo::aim).Optional();
  f("roleMoveRandomPos", &RoleMoveCo::roleMoveRandomPos).Optional();
  f.Dumped("friendTeam", [](const RoleMoveCo& c) { return c.friendTeam ? c.friendTeam->teamName : std::string(); });
  f.Dumped("enemyTeam", [](const RoleMoveCo& c) { return c.enemyTeam ? c.enemyTeam->teamName : std::string(); });
  f("moveMinDis", &RoleMoveCo::moveMinDis).Optional();
  f("forceMoving", &RoleMoveCo::forceMoving).Optional();
  f("bodyAlwaysNormalList", &RoleMoveCo::bodyAlwaysNormalList).Optional();
  f("normalMaterial", &RoleMoveCo::normalMaterial).Optional();
  f("insideMaterial", &RoleMoveCo::insideMaterial).Optional();
  f("outsideMaterial", &RoleMoveCo::outsideMaterial).Optional();
}

// ChangeRolePos adds this to the cell's height, so a unit that uses it stands up to 0.15 lower
// than its cell and neighbours do not share one exact line.
void RoleMoveCo::Start() { roleMoveRandomPos = engine::Random::Range(-0.15f, 0.f); }

void RoleMoveCo::Update() {
  if (RoleCo* placed = roleCo.get(); !LH_CHECK(placed, "no RoleCo on the unit") || !placed->isPlaced) return;
  // Comes before the time test, so height and masks are settled even when the game's time does not
  // run. It works with the cell that Init or the last GetGridList left in grid.
  ChangeRolePos();
  if (!GameMgr::GameTimeRuns()) return;
  GetGridList();
  RoleCo* co = roleCo.get();
  auto* ab = co->roleAbCo.get();
  // A dead unit still has its cells refreshed above, but it neither frees claims here nor searches
  // or walks.
  if (!ab || ab->isDead) return;
  // Needs the fresh gridList, since a claim is dropped when its cell is no longer in that list.
  LeaveCellsBehind();
  // Comes before Move, which compares the distance to this aim with the unit's reach.
  if (auto* skills = co->roleSkillCo.get()) aim = skills->SkillAimFind(skillAimDisTypeList, -1);
  Move();
  // Being last, it serves the next frame: the search above used the team copies held since an
  // earlier one.
  FriendEnemyTeam();
}

// Fills gridList first, then claims its cells. A unit without configuration, or one whose
// configuration has placeGrid off, claims nothing, and LeaveCellsBehind then has nothing to free.
void RoleMoveCo::Init() {
  GetGridList();
  auto* ab = roleCo ? roleCo->roleAbCo.get() : nullptr;
  if (!ab || !ab->roleAbConf || !ab->roleAbConf->placeGrid) return;
  bool platform = HasType(ab, RoleSpecialType::平台);
  for (auto& cell : gridList) {
    if (!cell) continue;
    // A platform is recorded in planeRole and leaves haveRole alone, so one cell can record a
    // platform and another unit at the same time.
    if (platform)
      cell->planeRole = &gameObject();
    else
      cell->haveRole = true;
    // Listed once, however often the unit is set up (a starting character is set up twice), so
    // that leaving the cell frees it.
    if (!Listed(*cell, gameObject())) cell->placeRoleList.emplace_back(&gameObject());
    // Two markers over one cell put it in gridList twice. One claim per cell is enough, because
    // LeaveCellsBehind settles a cell in a single pass.
    if (!Contains(claimedCells, cell)) claimedCells.push_back(cell);
  }
}

// Example: a unit claimed A and now stands on B. A is missing from gridList, so the unit is taken
// off A's list, its flag is cleared and the claim dropped. B is not claimed in exchange; claims
// are made in Init only.
void RoleMoveCo::LeaveCellsBehind() {
  // A living unit that walks (or is knocked) off a cell it claimed frees it; death frees the
  // cells it stands on. Without this the cell it started on stayed taken for the whole battle.
  for (auto it = claimedCells.begin(); it != claimedCells.end();) {
    Grid& cell = **it;
    if (Contains(gridList, *it)) {
      ++it;
      continue;
    }
    auto& list = cell.placeRoleList;
    auto me = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == &gameObject(); });
    // If the unit has already been taken off the cell's list, the flags stay as they are, since
    // they may by now belong to another unit.
    if (me != list.end()) {
      // planeRole tells which of the two flags Init set for this unit; clearing the wrong one
      // would free the cell for the other occupant's kind.
      if (cell.planeRole.get() == &gameObject())
        cell.planeRole = nullptr;
      else
        cell.haveRole = false;
      list.erase(me);
    }
    // erase returns the next element, so the loop advances here without ++.
    it = claimedCells.erase(it);
  }
}

// Refreshes gridList, lastGrid and grid. When no cell is found, gridList keeps its former cells,
// while grid does become null off the grid.
void RoleMoveCo::GetGridList() {
  // The cell under the root, asked once: the cell list of a unit without markers is that cell.
  // It is GridList's own entry, copied only where it is kept.
  const std::shared_ptr<Grid>& here = CellAt(transform().position());
  // The same cells again (most frames) leave the list as it is.
  if (bottomPos.empty()) {
    // The root's cell counts only if it has a configuration; the markers' cells below are taken
    // without that test.
    if (here && here->gridConf && !(gridList.size() == 1 && gridList[0] == here)) SetGridList({here});
  } else {
    // The markers' cells are compared with the list in place; only a change builds a new one.
    std::size_t found = 0;
    // Compares marker by marker, in order. With gridList {A, B}, markers over B and C differ at
    // once; a single marker left over A matches, but the count 1 against 2 still causes a rebuild.
    bool same = true;
    for (auto& marker : bottomPos)
      if (marker)
        if (const auto& cell = CellAt(marker->transform().position())) {
          same = same && found < gridList.size() && gridList[found] == cell;
          ++found;
        }
    if (found > 0 && !(same && found == gridList.size())) {
      std::vector<std::shared_ptr<Grid>> cells;
      cells.reserve(found);
      for (auto& marker : bottomPos)
        if (marker)
          if (const auto& cell = CellAt(marker->transform().position())) cells.push_back(cell);
      SetGridList(std::move(cells));
    }
  }
  // Must come before grid is overwritten. lastGrid is the cell of the previous call, so once the
  // unit has stood on a cell for two calls both are equal.
  if (!SamePointer(lastGrid, grid)) lastGrid = grid;
  if (!SamePointer(grid, here)) grid = here;
}

void RoleMoveCo::SetGridList(std::vector<std::shared_ptr<Grid>> cells) {
  // The comparison needs the old list, so it comes before the move. A step along the same row does
  // not disturb the index, which chooses its candidates by row.
  if (!TeamIndex::SameRows(gridList, cells)) TeamIndex::RowsChanged(gameObject());
  gridList = std::move(cells);
}

// Holds shared copies of both teams and their indexes, seen from this unit's side. With a tag of
// neither side the unit keeps whatever it held.
void RoleMoveCo::FriendEnemyTeam() {
  auto* fight = FightMgr::Instance.get();
  if (!LH_CHECK(fight, "no FightMgr")) return;
  const std::string& tag = gameObject().tag;
  Team* own = tag == TeamSide::kPlayer ? &fight->team1 : tag == TeamSide::kEnemy ? &fight->team2 : nullptr;
  if (!own) return;
  Team* other = own == &fight->team1 ? &fight->team2 : &fight->team1;
  // Most frames hand out the copies the unit already holds: those are kept without touching counts.
  auto keep = [](auto& held, const auto& shared) {
    // The owner is compared as well as the address, since an equal address alone does not prove
    // that both share one object's lifetime.
    if (held.get() != shared.get() || held.owner_before(shared) || shared.owner_before(held)) held = shared;
  };
  keep(friendTeam, fight->KeptTeam(*own));
  keep(enemyTeam, fight->KeptTeam(*other));
  keep(friendIndex_.value, fight->KeptIndex(*own));
  keep(enemyIndex_.value, fight->KeptIndex(*other));
}

// An index is usable only for the very team copy it was built on, because its numbers are places
// in that copy's list. Null sends the caller through the plain list.
const TeamIndex* RoleMoveCo::IndexFor(const std::shared_ptr<const Team>& team,
                                      const std::shared_ptr<const TeamIndex>& index) {
  if (TeamIndex::linearSearch || !team || !index || &index->team() != team.get()) return nullptr;
  return index.get();
}

// Calls f for the valid units of list, in the order walked. near is asked right before the other
// tests of the same unit, so a caller may remember in near what it needs in f. index must be null
// or belong to list.
template <class Near, class F>
void RoleMoveCo::ForEachValidAim(const std::vector<engine::Ref<engine::GameObject>>& list, const TeamIndex* index,
                                 const SpecialConditions& sc, float ownX, Near&& near, F&& f) const {
  // Where a unit stands is asked first: most are too far to matter, and their parts are not
  // looked at. The parts are those PartsOf finds, kept by the index where there is one.
  // Inlined into the loops: most units end at the distance test, a call each would cost more.
  auto consider = [&](std::uint32_t i) __attribute__((always_inline)) {
    engine::GameObject* go = index ? index->UnitAt(i) : list[i].get();
    if (!go) return;
    const engine::Vec3 pos = go->transform().position();
    if (!near(pos)) return;
    Candidate c;
    c.go = go;
    c.pos = pos;
    c.ab = index ? index->AbAt(i, *go) : go->GetComponent<RoleAbCo>();
    // An object without RoleAbCo is not a unit and cannot be aimed at.
    if (!c.ab) return;
    c.move = index ? index->MoveAt(i, *go) : go->GetComponent<RoleMoveCo>();
    if (IsValidAim(c, ownX, sc)) f(c);
  };
  // The index leaves out only units that fail the row test, so it is asked only when the row
  // test applies; the units it gives are judged in full like any other.
  thread_local std::vector<std::uint32_t> scratch;
  // Objects are fetched eight places ahead of the one being judged; the bounds tests below keep
  // this from running past the end.
  constexpr std::size_t kAhead = 8;
  // A null result, whether from a search across rows or from the index itself, means the full list
  // is walked below.
  const std::vector<std::uint32_t>* picked =
      index && !sc.findOtherRow ? index->Candidates(gridList, scratch) : nullptr;
  if (picked) {
    const std::uint32_t* at = picked->data();
    const std::size_t n = picked->size();
    for (std::size_t k = 0; k < n; ++k) {
      if (k + kAhead < n) index->Prefetch(at[k + kAhead]);
      consider(at[k]);
    }
    return;
  }
  const std::uint32_t n = std::uint32_t(list.size());
  for (std::uint32_t i = 0; i < n; ++i) {
    if (index && i + kAhead < n) index->Prefetch(i + kAhead);
    consider(i);
  }
}

const std::vector<engine::Ref<engine::GameObject>>& RoleMoveCo::FriendList() const {
  return friendTeam ? friendTeam->teamRoleList : kNoTeamUnits;
}

const std::vector<engine::Ref<engine::GameObject>>& RoleMoveCo::EnemyList() const {
  return enemyTeam ? enemyTeam->teamRoleList : kNoTeamUnits;
}

engine::GameObject* RoleMoveCo::FindNearestAim(engine::GameObject* go, const SpecialConditions& sc) {
  return FindNearestAim(EnemyList(), go, sc);
}

// Distance is measured from go, while row and facing are judged from this unit, so the two may be
// different objects.
engine::GameObject* RoleMoveCo::FindNearestAim(const std::vector<engine::Ref<engine::GameObject>>& list,
                                               engine::GameObject* go, const SpecialConditions& sc) {
  if (!go || gridList.empty()) return nullptr;
  float best = kFarthest;
  engine::GameObject* found = nullptr;
  engine::Vec3 from = go->transform().position();
  // The list is recognised by its address: only the enemy list held by this unit has a matching
  // index here, and other lists are walked plainly.
  const TeamIndex* index = &list == &EnemyList() ? IndexFor(enemyTeam, enemyIndex_) : nullptr;
  float d = 0;
  ForEachValidAim(
      list, index, sc, transform().position().x,
      [&](engine::Vec3 pos) {
        d = engine::Vec3::Distance(pos, from);
        return d < best;  // ties keep the earlier unit
      },
      [&](const Candidate& c) {
        // Lowered only for a valid unit. With distances 5, 2 and 3, where the unit at 2 is dead,
        // best goes from 5 to 3 and the third unit is found.
        best = d;
        found = c.go;
      });
  return found;
}

// Returns the valid units closer to pos than dis, in list order; one exactly at dis is left out. A
// team word other than "friend" or "enemy" gives an empty result. If the unit itself is among its
// friends, the facing test drops it unless find360 is set.
std::vector<engine::GameObject*> RoleMoveCo::FindNearestAim(engine::Vec3 pos, const std::string& team, float dis,
                                                            const SpecialConditions& sc) {
  std::vector<engine::GameObject*> out;
  const bool friends = team == "friend";
  const auto* list = friends ? &FriendList() : team == "enemy" ? &EnemyList() : nullptr;
  if (!list || gridList.empty()) return out;
  const TeamIndex* index = friends ? IndexFor(friendTeam, friendIndex_) : IndexFor(enemyTeam, enemyIndex_);
  ForEachValidAim(
      *list, index, sc, transform().position().x, [&](engine::Vec3 at) { return engine::Vec3::Distance(at, pos) < dis; },
      [&](const Candidate& c) { out.push_back(c.go); });
  return out;
}

// Casts the character's rays and returns the valid enemy nearest to go, measured from go and not
// along the ray.
engine::GameObject* RoleMoveCo::FindAppointAim(int index, engine::GameObject* go, const SpecialConditions& sc) {
  if (!roleCo || !go) return nullptr;
  std::string enemyTag = TeamSide::OpponentTag(gameObject().tag);
  int mask = engine::LayerMask::GetMask({"Role"});
  float best = kFarthest;
  engine::GameObject* found = nullptr;
  float ownX = transform().position().x;
  engine::Vec3 from = go->transform().position();
  const std::vector<AppointDirection> rays = roleCo->ReturnAppointDirection(index);
  // Only hits on valid enemies count, so the rays need look only at their colliders: the index
  // names every object that may be one, and each is judged here as its hit would be.
  const TeamIndex* units = IndexFor(enemyTeam, enemyIndex_);
  thread_local std::vector<engine::GameObject*> valid;
  thread_local std::vector<TeamIndex::ToJudge> judged;
  if (units) {
    units->UnitsToJudge(gridList, !sc.findOtherRow, enemyTag, judged);
    // The list lives on between calls, so the units of the last search must go first.
    valid.clear();
    for (auto [g, at] : judged) {
      // The listed unit's parts as the index keeps them, the very ones PartsOf looks up.
      Candidate c;
      // A unit outside the team list has no place in the index, so its parts are looked up
      // directly.
      if (at == TeamIndex::kNotListed) {
        c = PartsOf(g);
      } else {
        c.go = g;
        c.ab = units->AbAt(at, *g);
        // Without RoleAbCo the rest stays empty, just as PartsOf leaves it, and IsValidAim refuses
        // the candidate.
        c.move = c.ab ? units->MoveAt(at, *g) : nullptr;
        c.pos = c.ab ? g->transform().position() : engine::Vec3{};
      }
      if (IsValidAim(c, ownX, sc)) valid.push_back(g);
    }
  }
  for (auto& ray : rays) {
    auto hits = units ? engine::Physics2D::RaycastAllTowards(ray.start.xy(), ray.end.xy(), ray.maxDis, mask, valid)
                      : engine::Physics2D::RaycastAllTowards(ray.start.xy(), ray.end.xy(), ray.maxDis, mask);
    for (auto& hit : hits) {
      engine::GameObject* target = hit.gameObject();
      // The mask selects a layer and not a side, so the tag is still needed when the rays see all
      // colliders.
      if (!target || !TeamSide::IsTag(target->tag, enemyTag)) continue;
      Candidate c = PartsOf(target);
      // With no index this is the only validity test; with one it repeats the test made before the
      // rays.
      if (!IsValidAim(c, ownX, sc)) continue;
      float d = engine::Vec3::Distance(c.pos, from);
      if (d < best) {
        best = d;
        found = c.go;
      }
    }
  }
  return found;
}

// Null or an object without RoleAbCo gives a candidate with no ab, which both tests refuse.
RoleMoveCo::Candidate RoleMoveCo::PartsOf(engine::GameObject* target) {
  Candidate c;
  c.go = target;
  if (!target) return c;
  c.ab = target->GetComponent<RoleAbCo>();
  if (!c.ab) return c;
  c.move = target->GetComponent<RoleMoveCo>();
  c.pos = target->transform().position();
  return c;
}

bool RoleMoveCo::IsValidAim(engine::GameObject* target, const SpecialConditions& sc) {
  return IsValidAim(PartsOf(target), transform().position().x, sc);
}

bool RoleMoveCo::IsValidAim(const Candidate& c, float ownX, const SpecialConditions& sc) const {
  // ab is tested first: a candidate from a null target has no go either, and the later test reads
  // through go.
  if (!c.ab || c.ab->isDead || c.go->destroyPending() || gridList.empty()) return false;
  // A target that stands on no cell is refused even when other rows are allowed.
  if (!c.move || c.move->gridList.empty()) return false;
  return JudgeBool(c, ownX, sc);
}

// Tests kind, row and side only; unlike IsValidAim it also accepts a dead unit.
bool RoleMoveCo::JudgeBool(engine::GameObject* target, const SpecialConditions& sc) {
  return JudgeBool(PartsOf(target), transform().position().x, sc);
}

// One unwanted kind is enough to refuse a unit, and a unit with no listed kinds passes that part.
// A platform is refused without findPlane only while its roleOnPlane is set.
bool RoleMoveCo::JudgeBool(const Candidate& c, float ownX, const SpecialConditions& sc) const {
  const RoleAbCo* ab = c.ab;
  if (!ab) return false;
  // The kinds the conditions leave out, looked for in one pass over the unit's kinds.
  for (RoleSpecialType t : ab->roleAb.roleSpecialTypeList)
    if ((t == RoleSpecialType::飞行 && !sc.findFly) || (t == RoleSpecialType::地面 && !sc.findGround) ||
        (t == RoleSpecialType::隐身 && !sc.findInvisible) ||
        (t == RoleSpecialType::平台 && !sc.findPlane && ab->roleOnPlane))
      return false;
  if (!sc.findOtherRow && (!c.move || !GridMgr::ISGridSameRow(gridList, c.move->gridList))) return false;
  // Skips the side test alone; kind and row have been judged by now.
  if (sc.find360) return true;
  float other = c.pos.x;
  int facing = TeamSide::Facing(gameObject().tag);
  // The comparison is strict: facing right at x 3, a unit at 5 is ahead and one at 3 is not. A
  // facing of 0 accepts nobody.
  return facing > 0 ? ownX < other : facing < 0 ? ownX > other : false;
}

// Walking waits while ChargeSkillingReturnBool is true, and needs a skill component; turning the
// body does not.
void RoleMoveCo::Move() {
  RoleCo* co = roleCo.get();
  RoleSkillCo* skills = co ? co->roleSkillCo.get() : nullptr;
  if (skills && !skills->ChargeSkillingReturnBool()) NPCMove1();
  FaceToEnemy();
}

void RoleMoveCo::NPCMove1() {
  RoleCo* co = roleCo.get();
  auto* ab = co ? co->roleAbCo.get() : nullptr;
  if (!ab) return;
  // The shortest distance among the enabled skills decides where to stop. With 4 and 2.5 enabled
  // and 1 disabled, the unit walks until its aim is closer than 2.5; with no enabled skill the
  // limit is 1.
  float reach = kFarthest;
  if (auto* skills = co->roleSkillCo.get())
    for (auto& s : skills->skillList)
      if (!s.skillDisable) reach = std::min(reach, s.skillDis);
  moveMinDis = reach == kFarthest ? 1 : reach;
  auto* anim = co->anim.get();
  static const engine::AnimatorParameterName kRun("run");
  auto setRun = [anim](bool v) {
    if (anim) anim->SetBool(kRun, v);
  };
  if (ab->roleAb.speed == 0) return setRun(false);
  if (aim && engine::Vec3::Distance(aim->transform().position(), transform().position()) < moveMinDis)
    return setRun(false);
  int facing = TeamSide::Facing(gameObject().tag);
  // A unit of neither side does not walk, and its "run" setting is left as it was.
  if (facing == 0) return;
  setRun(true);
  // Steps straight along x by the side's facing, not toward the aim. Speed is per second: 2 at a
  // frame of 0.02 s gives 0.04.
  transform().Translate({float(facing) * ab->roleAb.speed * engine::Time::deltaTime, 0, 0});
}

// Turns the pivot and not the root, so the root's other children, such as the UI, are not mirrored
// with the body.
void RoleMoveCo::FaceToEnemy() {
  RoleCo* co = roleCo.get();
  engine::GameObject* body = co ? co->roleRole.get() : nullptr;
  if (!body) return;
  const std::string& tag = gameObject().tag;
  // The two facings' rotations, worked out once.
  static const engine::Vec3 kTowardEnemies{0, 0, 0}, kTowardPlayer{0, -180, 0};
  static const engine::Quat kTowardEnemiesRotation = engine::Quat::Euler(kTowardEnemies);
  static const engine::Quat kTowardPlayerRotation = engine::Quat::Euler(kTowardPlayer);
  engine::Transform& t = body->transform();
  if (TeamSide::IsPlayer(tag)) KeptPlacement::SetLocalEulerAngles(t, kTowardEnemies, kTowardEnemiesRotation);
  else if (TeamSide::IsEnemy(tag)) KeptPlacement::SetLocalEulerAngles(t, kTowardPlayer, kTowardPlayerRotation);
}

// Moves the root toward the height its cell asks for. Masks are refreshed first, even for a unit
// whose position is left alone because of forceMoving.
void RoleMoveCo::ChangeRolePos() {
  GridChangeMaskInteraction();
  RoleCo* co = roleCo.get();
  if (forceMoving || !grid || !co) return;
  auto* ab = co->roleAbCo.get();
  if (!ab) return;
  // Stays empty where no height applies, as for a flying unit over 水池, and the position is then
  // not touched.
  std::optional<float> y;
  if (HasType(ab, RoleSpecialType::平台) || ab->planeUnderRole) {
    if (grid->gridGo) y = grid->gridGo->transform().position().y;
  } else if (grid->gridConf) {
    bool placeGrid = ab->roleAbConf && ab->roleAbConf->placeGrid;
    if (grid->gridConf->gridType == GridType::水池) {
      // With a cell at height 2 and an offset of -0.1, a unit in 水池 goes to 1.1; elsewhere it goes
      // to 1.9, or to 2.05 with placeGrid.
      if (!HasType(ab, RoleSpecialType::飞行)) y = grid->pos.y - 0.8f + roleMoveRandomPos;
    } else {
      y = grid->pos.y + (placeGrid ? 0.05f : roleMoveRandomPos);
    }
  }
  if (!y) return;
  engine::GameObject* body = co->roleRole.get();
  float x = body ? body->transform().position().x : transform().position().x;
  // Limited to 2 units per second, so a drop from 2 to 1.1 takes 0.45 s instead of being a jump.
  engine::Vec3 to = engine::Vec3::MoveTowards(transform().position(), {x, *y, 0}, 2 * engine::Time::deltaTime);
  placed_.value.SetPosition(transform(), to);
}

// No value means the cell has no configuration to judge by, and the unit's present masks should
// stay.
std::optional<engine::MaskInteraction> RoleMoveCo::MaskFor(const std::shared_ptr<Grid>& cell) const {
  if (!cell || !cell->gridConf) return std::nullopt;
  RoleCo* co = roleCo.get();
  auto* ab = co ? co->roleAbCo.get() : nullptr;
  bool water = cell->gridConf->gridType == GridType::水池;
  if (water && !HasType(ab, RoleSpecialType::飞行)) {
    bool platform = HasType(ab, RoleSpecialType::平台);
    bool onPlatform = ab && ab->planeUnderRole;
    // Over 水池 a platform is drawn with VisibleOutside itself, while a unit carried by one is drawn
    // whole.
    return (platform || !onPlatform) ? engine::MaskInteraction::VisibleOutside : engine::MaskInteraction::None;
  }
  return engine::MaskInteraction::None;
}

void RoleMoveCo::GridChangeMaskInteraction() {
  if (auto m = MaskFor(grid)) ChangeMaskInteraction(*m);
}

// Applies the cell's mask to another object, judged by this unit's kinds and not by the object's
// own. Unlike the form above, a cell without configuration resets the mask to None.
void RoleMoveCo::GridChangeMaskInteraction(const std::shared_ptr<Grid>& cell, engine::GameObject* go) {
  if (!grid || !cell) return;
  bool water = cell->gridConf && cell->gridConf->gridType == GridType::水池;
  auto m = water ? MaskFor(cell) : std::optional(engine::MaskInteraction::None);
  ChangeMaskInteraction(m.value_or(engine::MaskInteraction::None), go);
}

// Sets the mask on the body, its skeleton parts and the weapons, and hides the ground marker while
// VisibleOutside applies.
void RoleMoveCo::ChangeMaskInteraction(engine::MaskInteraction interaction) {
  if (!roleCo) return;
  bool outside = interaction == engine::MaskInteraction::VisibleOutside;
  if (auto* bottom = MoveChildNamed(gameObject(), "bottom")) bottom->SetActive(!outside);
  // Asked after SetActive, which may run other components' code; nothing below does.
  RoleCo* co = roleCo.get();
  if (!co) return;
  if (auto* body = co->rolePlayer.get()) {
    if (auto* mr = body->GetComponent<engine::MeshRenderer>()) mr->maskInteraction = interaction;
    for (auto& child : body->children()) {
      auto& part = *child;
      auto* mr = part.GetComponent<engine::MeshRenderer>();
      // Other children of the body, such as effects without a parts renderer, keep their own look.
      if (!mr || !part.GetComponent<engine::SkeletonPartsRenderer>()) continue;
      if (outside) {
        bool keepNormal = std::any_of(bodyAlwaysNormalList.begin(), bodyAlwaysNormalList.end(),
                                      [&](auto& r) { return r.get() == &part; });
        // Skips the mask as well as the material, so a listed part stays fully drawn.
        if (keepNormal) continue;
        if (outsideMaterial) mr->material = outsideMaterial;
      } else if (normalMaterial) {
        mr->material = normalMaterial;
      }
      mr->maskInteraction = interaction;
    }
  }
  if (auto* weapons = co->roleWeaponCo.get())
    for (auto& piece : weapons->roleWeaponList) {
      if (!piece) continue;
      // A piece is drawn by its body, the root's first child.
      if (auto* sk = piece->GetComponentInChildren<engine::Skeleton>())
        if (auto* mr = sk->meshRenderer()) mr->maskInteraction = interaction;
      // A piece may have a skeleton, a sprite or both, so the two are handled independently.
      if (auto* sr = piece->GetComponentInChildren<engine::SpriteRenderer>()) sr->maskInteraction = interaction;
    }
}

// Covers a single object and does not consult bodyAlwaysNormalList. A null object or one without a
// MeshRenderer is ignored.
void RoleMoveCo::ChangeMaskInteraction(engine::MaskInteraction interaction, engine::GameObject* go) {
  auto* mr = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!mr) return;
  bool outside = interaction == engine::MaskInteraction::VisibleOutside;
  if (outside && outsideMaterial) mr->material = outsideMaterial;
  if (!outside && normalMaterial) mr->material = normalMaterial;
  mr->maskInteraction = interaction;
}

// Slides go to target over time seconds, one step a frame. With time 0.5 and frames of 0.1 s the
// steps are at 0, 0.2, 0.4 and so on of the way.
engine::Routine RoleMoveCo::ForceMoveTime(engine::GameObject* go, engine::Vec3 target, float time) {
  // The object may be destroyed between frames, so the routine holds a Ref and tests it before
  // each use.
  engine::Ref<engine::GameObject> ref(go);
  engine::Vec3 start = go ? go->transform().position() : engine::Vec3{};
  float elapsed = 0;
  for (;;) {
    // A pause does not suspend the slide but ends it, with the object put at its target at once.
    if (elapsed >= time || GameMgr::IsPaused() || !ref) {
      if (ref) {
        ref->transform().SetPosition(target);
        if (auto* move = ref->GetComponent<RoleMoveCo>()) move->forceMoving = true;
      }
      co_return;
    }
    float t = time > 0 ? engine::Clamp01(elapsed / time) : 1;
    ref->transform().SetPosition(engine::Vec3::Lerp(start, target, t));
    co_await engine::NextFrame{};
    // Added after the wait, so it counts the frame that has just begun.
    elapsed += engine::Time::deltaTime;
  }
}

LH_REGISTER_COMPONENT(RoleMoveCo);
