/*
 * Flies one pooled projectile from launch to hit and back to the pool. Init needs damage and
 * bullet set beforehand and fixes the row, the end point and the side aimed at. Each frame Update
 * moves the shot and JudgeHit decides whether the flight is over, using the touch that
 * OnTriggerEnter2D noted in hittedRole and TriggerBool. BulletHitted then deals the damage, starts
 * the hit look and schedules DestroyBullet, which wipes the state for the next launch. The hitted
 * flag halts the flight in the meantime, so a shot lands once.
 */
#include "game/units/BulletCo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/frame/ToolMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/TeamSide.h"

namespace {

// World units from the end point; JudgeHit measures them along x for straight shots and in full
// for arcs.
constexpr float kBulletArriveDis = 0.1f;
constexpr float kBulletTurnRate = 5;  // share of the way to the arc's heading per second
const engine::Vec3 kBulletParked{-100, -100, 0};

bool BulletHasFlag(const std::vector<SkillAimDisType>& flags, SkillAimDisType t) {
  return std::find(flags.begin(), flags.end(), t) != flags.end();
}

bool BulletHasType(const RoleAbCo& ab, RoleSpecialType t) {
  auto& types = ab.roleAb.roleSpecialTypeList;
  return std::find(types.begin(), types.end(), t) != types.end();
}

// A null object, or one without RoleAbCo, counts as dead.
bool BulletAlive(engine::GameObject* go) {
  auto* ab = go ? go->GetComponent<RoleAbCo>() : nullptr;
  return ab && !ab->isDead;
}

// Angle a moved toward b by the share t along the shorter way round, degrees.
float BulletLerpAngle(float a, float b, float t) {
  // The remainder lies between -360 and 360, and the two corrections bring it to the shorter turn.
  // From 350 to 10 it is -340, which becomes 20, so half the way gives 360.
  float d = std::fmod(b - a, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * std::clamp(t, 0.f, 1.f);
}

}  // namespace

void BulletCo::Fields(engine::FieldList<BulletCo>& f) {
  f("damage", &BulletCo::damage).Optional();
  f("bullet", &BulletCo::bullet).Optional();
  f("bulletGo", &BulletCo::bulletGo).Optional();
  f("hitted", &BulletCo::hitted).Optional();
  f("row", &BulletCo::row).Optional();
  f("startPos", &BulletCo::startPos).Optional();
  f("targetPos", &BulletCo::targetPos).Optional();
  f("aimTag", &BulletCo::aimTag).Optional();
  f("skillAimDisTypeList", &BulletCo::skillAimDisTypeList).Optional();
  f("anim", &BulletCo::anim).Optional();
  f("hitVFX", &BulletCo::hitVFX).Optional();
  f("jumpTime", &BulletCo::jumpTime).Optional();
  f("jumpTimer", &BulletCo::jumpTimer).Optional();
  f("parabolaOver", &BulletCo::parabolaOver).Optional();
  f("parabolaIsDown", &BulletCo::parabolaIsDown).Optional();
  f("TriggerBool", &BulletCo::TriggerBool).Optional();
  f("hitGroundTriggerBool", &BulletCo::hitGroundTriggerBool).Optional();
  f("hittedRole", &BulletCo::hittedRole).Optional();
  f("flyTime", &BulletCo::flyTime).Optional();
}

void BulletCo::Methods(engine::MethodList<BulletCo>& m) {
  m("Init", &BulletCo::Init);
  m("DestroyBullet", &BulletCo::DestroyBullet);
}

void BulletCo::Init() {
  hittedRole = nullptr;
  TriggerBool = hitGroundTriggerBool = hitted = parabolaOver = parabolaIsDown = false;
  flyTime = 0;
  if (!LH_CHECK(damage && bullet, "a projectile launched without its hit or shot")) {
    DestroyBullet();
    return;
  }
  // Set before LaunchRow and GetTargetPos, which both measure from it.
  startPos = bullet->launchPoint ? bullet->launchPoint->transform().position() : transform().position();
  auto& kids = gameObject().children();
  bulletGo = kids.empty() ? nullptr : kids.front().get();
  anim = bulletGo ? bulletGo->GetComponent<engine::Animator>() : nullptr;
  if (bulletGo) bulletGo->SetActive(true);
  if (hitVFX) hitVFX->SetActive(false);
  if (anim) anim->Play("fly");
  row = LaunchRow();
  // A shooter of neither side has no direction: the flight ends where it starts.
  targetPos = startPos;
  GetTargetPos();
  engine::GameObject* aim = damage->aim.get();
  engine::GameObject* attacker = damage->attacker.get();
  if (aim) aimTag = aim->tag;
  else aimTag = attacker && attacker->tag == TeamSide::kPlayer ? TeamSide::kEnemy : TeamSide::kPlayer;
  // Length of the arc in the units jumpTimer counts, fixed at launch even if the target moves
  // later. A distance of 7 gives 12; at speed 3 the timer gains 6 a second and gets there in 2
  // seconds.
  jumpTime = engine::Vec3::Distance(startPos, targetPos) + 5;
  jumpTimer = 0;
  FaceToAim();
}

// Takes the first source that answers: the cell under gridPoint, the shooter's first cell, then
// the cell nearest in height to the start. Without a grid or any cells the result is -1.
float BulletCo::LaunchRow() const {
  GridMgr* grid = GridMgr::instance.get();
  if (!grid) return -1;
  if (bullet->gridPoint)
    if (auto cell = grid->GetGridByPos(bullet->gridPoint->transform().position())) return cell->gridPos.y;
  engine::GameObject* attacker = damage->attacker.get();
  if (auto* move = attacker ? attacker->GetComponent<RoleMoveCo>() : nullptr)
    if (!move->gridList.empty() && move->gridList.front()) return move->gridList.front()->gridPos.y;
  // Off the grid: the lane the shot is seen to fly along.
  float best = -1, bestDy = 0;
  for (auto& cell : grid->GridList) {
    float dy = std::fabs(cell->pos.y - startPos.y);
    // A negative best means none chosen yet. For a start at y 2.4 and cells at 2 and 3, the gaps
    // 0.4 and 0.6 choose the row of the first.
    if (best < 0 || dy < bestDy) best = cell->gridPos.y, bestDy = dy;
  }
  return best;
}

void BulletCo::GetTargetPos() {
  if (bullet->isAppoint) {
    engine::Vec3 d = bullet->targetPoint ? bullet->targetPoint->transform().position() - startPos : engine::Vec3{};
    // A targetPoint on the launch point, or none at all, gives no direction, so the shot ends
    // where it starts.
    engine::Vec3 dir = d.Length() <= 1e-5f ? engine::Vec3{} : d / d.Length();
    targetPos = startPos + dir * bullet->flyDis;
    return;
  }
  engine::GameObject* aim = damage->aim.get();
  if (bullet->isParabola && BulletAlive(aim)) {
    auto* role = aim->GetComponent<RoleCo>();
    targetPos = role && role->rolePlayer ? role->rolePlayer->transform().position() : aim->transform().position();
    return;
  }
  engine::GameObject* attacker = damage->attacker.get();
  if (!attacker) return;
  engine::Vec3 base = bullet->isParabola ? attacker->transform().position() : transform().position();
  int side = TeamSide::Facing(attacker->tag);
  // With side 1, a base at x 2 and flyDis 8, the end point is x 10. Side 0 leaves the start
  // position that Init put there.
  if (side != 0) targetPos = base + engine::Vec3{side * bullet->flyDis, 0, 0};
}

void BulletCo::FaceToAim() {
  engine::Vec3 e = transform().localEulerAngles();
  e.y = transform().position().x <= targetPos.x ? 0.f : -180.f;
  transform().SetLocalEulerAngles(e);
}

void BulletCo::Update() {
  // The hitted test keeps a landed shot in place while its hit look plays; the bullet test idles
  // one already reset.
  if (!GameMgr::GameTimeRuns() || !bullet || hitted) return;
  flyTime += engine::Time::deltaTime;
  // Running out of time or leaving the field ends the shot without damage, explosive or not.
  if (flyTime > kMaxFlyTime || OutsideField()) {
    hitted = true;
    DestroyBullet();
    return;
  }
  if (!bullet->isTrace) BulletNormalFly();
}

bool BulletCo::OutsideField() const {
  GridMgr* grid = GridMgr::instance.get();
  if (!grid || grid->GridList.empty()) return false;
  engine::Vec3 p = transform().position();
  // The cells lie row by row, so the first and the last are opposite corners: a shot within the
  // margin of both is within the margin of the lowest and highest cell (a cell at least as low,
  // less the margin, is at least as low). Else, or where a figure is not a number, every cell.
  const engine::Vec3 first = grid->GridList.front()->pos, last = grid->GridList.back()->pos;
  // Passing against either corner is enough, so the corners may come in any order. With corners at
  // x 0 and 10 and a margin of 1, x 10.5 passes here, while x 12 goes on to the full scan.
  auto aboveLow = [](float at, float a, float b) { return !(at < a - kFieldMargin) || !(at < b - kFieldMargin); };
  auto belowHigh = [](float at, float a, float b) { return !(at > a + kFieldMargin) || !(at > b + kFieldMargin); };
  auto number = [](engine::Vec3 v) { return !std::isnan(v.x) && !std::isnan(v.y); };
  if (number(first) && number(last) && number(p) && aboveLow(p.x, first.x, last.x) && belowHigh(p.x, first.x, last.x) &&
      aboveLow(p.y, first.y, last.y) && belowHigh(p.y, first.y, last.y))
    return false;
  engine::Vec3 lo = first, hi = lo;
  for (auto& cell : grid->GridList) {
    lo.x = std::min(lo.x, cell->pos.x), lo.y = std::min(lo.y, cell->pos.y);
    hi.x = std::max(hi.x, cell->pos.x), hi.y = std::max(hi.y, cell->pos.y);
  }
  return p.x < lo.x - kFieldMargin || p.x > hi.x + kFieldMargin || p.y < lo.y - kFieldMargin ||
         p.y > hi.y + kFieldMargin;
}

void BulletCo::BulletNormalFly() {
  if (hitted) return;
  if (bullet->isParabola) {
    engine::GameObject* aim = damage->aim.get();
    // Once the target dies, targetPos is no longer updated, so the arc comes down where the target
    // last stood.
    if (!BulletAlive(aim) || bullet->isAppoint) {
      parabolaFly(startPos, targetPos);
    } else {
      targetPos = aim->transform().position();  // an arc follows its living target
      parabolaFly(startPos, targetPos);
    }
  } else {
    transform().SetPosition(
        engine::Vec3::MoveTowards(transform().position(), targetPos, bullet->speed * engine::Time::deltaTime));
  }
  // Judged after the move, so the test sees this frame's position.
  JudgeHit();
}

void BulletCo::parabolaFly(engine::Vec3 start, engine::Vec3 end) {
  const float T = jumpTime;
  jumpTimer += engine::Time::deltaTime * bullet->speed * 2;
  const float tau = jumpTimer;
  const float t = T > 0 ? tau / T : 1;
  // Read before the move, because the heading below comes from the step between the old and new
  // positions.
  const engine::Vec3 old = transform().position();
  // The height uses the unclamped t: past τ = T the shot sinks below the end point's line.
  engine::Vec3 now = start + (end - start) * std::clamp(t, 0.f, 1.f) + engine::Vec3{0, T > 0 ? ArcHeight(tau, T) : 0, 0};
  transform().SetPosition(now);

  float a = std::atan2(now.y - old.y, now.x - old.x) * 180.f / std::numbers::pi_v<float>;
  engine::Vec3 e = transform().localEulerAngles();
  // FaceToAim has turned a left-flying shot half round, so its pitch is mirrored: a step straight
  // left has angle 180 and gives 0.
  float want = now.x <= targetPos.x ? a : 180 - a;
  e.z = BulletLerpAngle(e.z, want, engine::Time::deltaTime * kBulletTurnRate);
  transform().SetLocalEulerAngles(e);

  parabolaIsDown = tau >= T * 0.5f;
  // The first half cannot end the arc. A shot fired at a higher point starts below it and would
  // otherwise count as past at once.
  if (!parabolaIsDown) return;
  // The path's x is clamped between start and end, so in practice the drop below the end point's
  // height finishes the arc.
  bool past = start.x < end.x ? now.x > end.x || now.y < end.y : now.x < end.x || now.y < end.y;
  if (past) parabolaOver = true;
}

void BulletCo::JudgeHit() {
  engine::Vec3 p = transform().position();
  float d = bullet->isParabola ? engine::Vec3::Distance(p, targetPos) : std::fabs(p.x - targetPos.x);
  bool boom = bullet->isBoom;
  // A flight ends near its end point, when its arc is over, or at a valid touch. Explosive shots
  // ignore the touch and fly on to the end.
  if (!(d < kBulletArriveDis || (TriggerBool && !boom) || parabolaOver)) return;
  hitted = true;
  // The touched unit may have died since the touch: a plain shot then ends without a hit, while an
  // explosive one still goes off.
  if (!TriggerBool || !BulletAlive(hittedRole.get())) {
    if (!boom) DestroyBullet();  // the end of the flight without a valid touch: no hit
    else BulletHitted(damage);
    return;
  }
  // The hit goes to the unit really touched, which need not be the one aimed at.
  damage->aim = hittedRole.get();
  BulletHitted(damage);
}

void BulletCo::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject& g = other->gameObject();
  // Just notes the touch for the next JudgeHit; a later valid touch replaces an earlier one.
  if (g.tag == aimTag && BulletAlive(&g) && JudgeHittedRole(&g)) {
    TriggerBool = true;
    hittedRole = &g;
  }
  TriggerEnter(&g);
}

void BulletCo::OnTriggerExit2D(engine::Collider2D* other) { TriggerExit(other ? &other->gameObject() : nullptr); }

// The flags are permissions: each one missing rules units out. Without 跨行 the unit needs a cell in
// the shot's row, and without 飞行 a flying unit is refused. A 平台 unit is refused only while
// roleOnPlane is set.
bool BulletCo::JudgeHittedRole(engine::GameObject* role) const {
  auto* ab = role ? role->GetComponent<RoleAbCo>() : nullptr;
  auto* move = role ? role->GetComponent<RoleMoveCo>() : nullptr;
  if (!ab || !move) return false;
  const auto& flags = skillAimDisTypeList;
  if (!BulletHasFlag(flags, SkillAimDisType::跨行)) {
    bool inRow = false;
    for (auto& cell : move->gridList) inRow |= cell && cell->gridPos.y == row;
    if (!inRow) return false;
  }
  if (!BulletHasFlag(flags, SkillAimDisType::飞行) && BulletHasType(*ab, RoleSpecialType::飞行)) return false;
  if (!BulletHasFlag(flags, SkillAimDisType::地面) && BulletHasType(*ab, RoleSpecialType::地面)) return false;
  if (!BulletHasFlag(flags, SkillAimDisType::平台) && BulletHasType(*ab, RoleSpecialType::平台) && ab->roleOnPlane) return false;
  return true;
}

void BulletCo::BulletHitted(const std::shared_ptr<Damage>& hit) {
  if (bullet->isBoom) {
    // A shooter that is gone has no tag left: the blast takes the side the shot was aimed at.
    engine::GameObject* attacker = hit->attacker.get();
    std::string foes = attacker ? TeamSide::OpponentTag(attacker->tag) : aimTag;
    FightMgr* fight = FightMgr::Instance.get();
    std::vector<engine::GameObject*> victims;
    if (fight && TeamSide::IsSide(foes)) {
      const Team& team = foes == TeamSide::kEnemy ? fight->team2 : fight->team1;
      engine::Vec3 p = transform().position();
      for (auto& ref : team.teamRoleList) {
        engine::GameObject* unit = ref.get();
        if (BulletAlive(unit) && JudgeHittedRole(unit) && engine::Vec3::Distance(unit->transform().position(), p) < bullet->boomDis)
          victims.push_back(unit);
      }
    }
    // Damage is dealt after the search, so nothing it does to the team list can upset the walk
    // over it. Each victim gets its own record with itself as the aim.
    for (auto* unit : victims)
      CauseDamage(std::make_shared<Damage>(hit->attacker.get(), unit, hit->damage, hit->knockBack, hit->damageType,
                                           hit->roleStatusList));
  } else {
    CauseDamage(hit);
  }
  if (anim && anim->HasState(0, "hit")) {
    anim->SetTrigger("hit");
  } else if (!hitVFX) {
    DestroyBullet();
    return;
  } else {
    PlayVFX(hitVFX.get());
    // The effect replaces the body; DestroyBullet shows the body again for the next launch.
    if (bulletGo) bulletGo->SetActive(false);
  }
  engine::Ref<BulletCo> self = this;
  // The delay gives the hit look time to play. The reference is tested when the action runs, in
  // case the projectile is gone by then.
  StartCoroutine(ToolMgr::RunActionIESecond(kRecycleDelay, [self] {
    if (self) self->DestroyBullet();
  }));
}

void BulletCo::CauseDamage(const std::shared_ptr<Damage>& hit) {
  if (!hit) return;
  engine::GameObject* attacker = hit->attacker.get();
  // A living shooter deals the hit through its own RoleSkillCo; if it has none, the target takes
  // the hit directly, as with a dead shooter.
  auto* skill = BulletAlive(attacker) ? attacker->GetComponent<RoleSkillCo>() : nullptr;
  if (skill) {
    skill->CauseDamage(hit);
  } else if (auto* target = hit->aim ? hit->aim->GetComponent<RoleSkillCo>() : nullptr) {
    target->GetHurt(hit);  // a shot still hurts after its shooter has died
  }
}

void BulletCo::DestroyBullet() {
  transform().SetPosition(kBulletParked);
  if (anim) anim->Play("fly");
  if (hitVFX) {
    if (bulletGo) bulletGo->SetActive(true);
    StopVFX(hitVFX.get());
  }
  parabolaOver = false;
  if (bulletGo) bulletGo->transform().SetLocalEulerAngles({});
  // Must come before the StartCoroutine below, or it would cancel the return to the pool as well.
  // It also drops a recycle still waiting from BulletHitted.
  StopAllCoroutines();
  CancelInvoke();
  ResetFields();
  StartCoroutine(PoolMgr::PushobjIE(&gameObject()));
}

// Back to the values of a fresh clone, so that the next launch starts from nothing of this one.
void BulletCo::ResetFields() {
  // The body, animator and hit effect are kept, since they belong to the object and not to one
  // shot.
  damage = nullptr;
  bullet = nullptr;
  hitted = false;
  row = -1;
  startPos = targetPos = {};
  aimTag.clear();
  skillAimDisTypeList.clear();
  jumpTime = jumpTimer = 0;
  parabolaOver = parabolaIsDown = TriggerBool = hitGroundTriggerBool = false;
  hittedRole = nullptr;
  flyTime = 0;
}

void BulletCo::PlayVFX(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(true);
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) ps->Play();
  // Reaches direct children only; particle systems nested deeper are not started here.
  for (auto& child : go->children()) {
    child->SetActive(true);
    if (auto* ps = child->GetComponent<engine::ParticleSystem>()) ps->Play();
  }
}

void BulletCo::StopVFX(engine::GameObject* go) {
  if (!go) return;
  for (auto& child : go->children())
    if (child->GetComponent<engine::ParticleSystem>()) child->SetActive(false);
  go->SetActive(false);
}

LH_REGISTER_COMPONENT(BulletCo);
