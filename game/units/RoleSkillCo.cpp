/*
 * Runs a unit's skills, hits and death. Update refreshes `skilling` from the animator, then
 * SkillCDCal advances the cooldowns and starts at most one slot that passes SkillJudge; that order
 * matters, because SkillJudgeTime reads `skilling`. Targets come from the unit's RoleMoveCo, and
 * the RoleCo hooks may refuse them. A hit goes through CauseDamage to the target's own GetHurt,
 * which lowers armour or hit points but kills nobody: the target's next running Update sees hp at
 * or below 0 and chooses rebirth or Die.
 */
#include "game/units/RoleSkillCo.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/Skeleton.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/scene/SoundFx.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/TargetFilter.h"
#include "game/units/TeamSide.h"

namespace {

constexpr const char* kButterVfx = "SpecialVFX/黄油特效/黄油特效";
constexpr float kInvokeSkillingTime = 0.3f;
constexpr float kBusyUntil = 0.99f;

bool HasFlag(const std::vector<SkillAimDisType>& flags, SkillAimDisType t) {
  return std::find(flags.begin(), flags.end(), t) != flags.end();
}

// Decides whether SkillAimFind may reuse a kept search. A new field of SpecialConditions that
// affects the search has to be compared here too, or one slot would get the target of a different
// filter.
bool SameConditions(const SpecialConditions& a, const SpecialConditions& b) {
  return a.find360 == b.find360 && a.findOtherRow == b.findOtherRow && a.findFly == b.findFly &&
         a.findGround == b.findGround && a.findInvisible == b.findInvisible && a.findPlane == b.findPlane;
}

bool IsSkillingName(const std::string& state) {
  // Compared as they are, without making a string of each name.
  for (const auto& e : engine::EnumValues<RoleSkillCo::SkillingName>())
    if (state == e.name) return true;
  return false;
}

// Null and an object without RoleAbCo both count as not alive. A unit whose hp has just reached 0
// still counts as alive until its own Update sets isDead.
bool Alive(engine::GameObject* go) {
  auto* ab = go ? go->GetComponent<RoleAbCo>() : nullptr;
  return ab && !ab->isDead;
}

// Waits `seconds` of unpaused game time, then clears the skill-start guard.
engine::Routine ClearInvokeSkilling(engine::Ref<RoleSkillCo> self, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame{};
    if (!GameMgr::IsPaused()) elapsed += engine::Time::deltaTime;
  }
  // The unit may have been destroyed during the wait, so the reference is tested before use.
  if (self) self->SetIsInvokeSkilling();
}

}  // namespace

void RoleSkillCo::Fields(engine::FieldList<RoleSkillCo>& f) {
  f("roleCo", &RoleSkillCo::roleCo).Optional();
  f("skillList", &RoleSkillCo::skillList).Optional();
  f("skillListInit", &RoleSkillCo::skillListInit).Optional();
  f("lastTimeDamage", &RoleSkillCo::lastTimeDamage).Optional();
  f("rebornNum", &RoleSkillCo::rebornNum).Optional();
  f("skilling", &RoleSkillCo::skilling).Optional();
  f("isInvokeSkilling", &RoleSkillCo::isInvokeSkilling).Optional();
  f("roleBody", &RoleSkillCo::roleBody);
  f("bodyBreaking", &RoleSkillCo::bodyBreaking).Optional();
  f("SM", &RoleSkillCo::SM).Optional();
  f("curSkin", &RoleSkillCo::curSkin).Optional();
  f.Dumped("animState", [](const RoleSkillCo& c) { return c.stateName_; });
}

void RoleSkillCo::Methods(engine::MethodList<RoleSkillCo>& m) {
  m("SetIsInvokeSkilling", &RoleSkillCo::SetIsInvokeSkilling);
  m("Die", &RoleSkillCo::Die);
  m("DieDestory", &RoleSkillCo::DieDestory);
  m("ChangeAllSkin", &RoleSkillCo::ChangeAllSkin);
}

// Replaces both lists, so a second call does not pile up slots. The cooldowns run in skillList
// only; skillListInit keeps the starting values.
void RoleSkillCo::SkillInit(const RoleAbConf& roleAbConf) {
  skillList.clear();
  skillListInit.clear();
  for (const Skill& s : roleAbConf.skillList) {
    skillList.push_back(Skill(s));
    skillListInit.push_back(Skill(s));
  }
}

void RoleSkillCo::Update() {
  if (!GameMgr::GameTimeRuns()) return;
  RoleCo* role = roleCo.get();  // asked once: nothing between the tests can destroy it
  if (!LH_CHECK(role, "no RoleCo on the unit") || !role->isPlaced) return;
  auto* ab = role->roleAbCo.get();
  // A dead unit stops here, so its death is handled once and its cooldowns stand still.
  if (!ab || ab->isDead) return;
  // Overwrites the `true` that StartSkillAnim set. Should the animator not yet report a busy
  // state, isInvokeSkilling still holds back a second skill.
  skilling = ChargeSkillingReturnBool();
  SkillCDCal();
  if (ab->roleAb.hp <= 0) {
    // Set before the rebirth hook, because the test after the hook takes a flag that is still set
    // to mean the unit was not brought back. With rebornNum 1, the first death uses up the rebirth
    // and the second goes straight to Die.
    ab->isDead = true;
    if (rebornNum > 0) {
      --rebornNum;
      roleCo->ReBornVoid();
      // A class that does not bring the unit back leaves it dead: it dies as any unit does, or it
      // would stay in its team for ever and the level could not be won.
      if (ab->isDead && !roleCo->ReBornLater()) Die();
    } else {
      Die();
    }
  }
}

bool RoleSkillCo::ChargeSkillingReturnBool() {
  RoleCo* role = roleCo.get();
  auto* anim = role ? role->anim.get() : nullptr;
  if (!anim) return false;
  // The state's name and time as GetCurrentAnimatorStateInfo would give them, read in place. The
  // name changes seldom: it is copied and matched only then. The time, a lookup by name, matters
  // only in a busy state.
  if (stateName_ != anim->state()) {
    stateName_ = anim->state();
    stateSkilling_ = IsSkillingName(stateName_);
  }
  // Both parts are needed: "fight1" at time 0.5 is busy, "fight1" at 0.99 is not, and a state
  // outside SkillingName is not busy at any time.
  return stateSkilling_ && anim->NormalizedTime() < kBusyUntil;
}

void RoleSkillCo::SkillCDCal() {
  // A loop of its own, because the next one returns as soon as a skill starts and would leave the
  // lower slots without this frame's time. The value is not capped: a slot with skillCDMax 5 may
  // stand at 7 and simply stays ready.
  for (int k = int(skillList.size()) - 1; k >= 0; --k) skillList[k].skillCDCur += engine::Time::deltaTime;
  // Kept aims hold for this pass only; by the next frame units may have moved or died.
  keptAims_.clear();
  keepAims_ = true;
  // Goes from the last slot down, so the higher slot wins: with slots 0 and 2 both ready, slot 2
  // starts and slot 0 keeps its full cooldown for a later frame.
  for (int k = int(skillList.size()) - 1; k >= 0; --k) {
    // The test runs for each slot until one starts: it also refreshes skillDisable.
    if (SkillJudge(k) && !skilling && !isInvokeSkilling) {
      // Closed on this exit as well as at the end, so that a later SkillAim call from elsewhere
      // searches afresh instead of reading this pass's answers.
      keepAims_ = false;
      skillList[k].skillCDCur = 0;
      isInvokeSkilling = true;
      StartCoroutine(ClearInvokeSkilling(this, kInvokeSkillingTime));
      StartSkillAnim(k);
      return;
    }
  }
  keepAims_ = false;
}

// The cheap time test comes first and spares the target search. It also means skillDisable keeps
// its old value while the slot is still cooling down.
bool RoleSkillCo::SkillJudge(int i) { return SkillJudgeTime(i) && SkillJudgeDis(i); }

bool RoleSkillCo::SkillJudgeTime(int i) {
  if (skilling || i < 0 || i >= int(skillList.size())) return false;
  return skillList[i].skillCDCur >= skillList[i].skillCDMax;
}

// skillDisable tells whether the character's hook refuses the slot, not whether the slot can
// start: it is cleared once the hook accepts, even if the target is missing or out of reach.
bool RoleSkillCo::SkillJudgeDis(int i) {
  RoleCo* role = i < 0 || i >= int(skillList.size()) ? nullptr : roleCo.get();
  if (!role) return false;
  Skill& slot = skillList[i];
  slot.skillDisable = true;
  if (!HasFlag(slot.skillAimDisTypeList, SkillAimDisType::无视目标)) {
    // The search changes nothing the hook reads, so a hook blind to the target is asked first
    // and a refusal spares the search.
    const bool judgesAim = role->JudgesAim();
    if (!judgesAim && !role->JudgeSpecialAim(nullptr, i)) return false;
    engine::GameObject* target = SkillAim(i);
    // The hook may be handed a null target here, so overrides must cope with one. A hook blind to
    // the target has already agreed above and is not asked twice.
    bool accepted = !judgesAim || roleCo->JudgeSpecialAim(target, i);
    if (accepted) slot.skillDisable = false;
    // Reach is inclusive: with skillDis 3, a target at exactly 3 is accepted.
    return target && Alive(target) &&
           engine::Vec3::Distance(target->transform().position(), transform().position()) <= slot.skillDis && accepted;
  }
  // A slot with the flag needs neither target nor distance; the hook alone decides, and it gets
  // null as the target.
  if (role->JudgeSpecialAim(nullptr, i)) {
    slot.skillDisable = false;
    return true;
  }
  return false;
}

// Leaves cooldown and skillDisable alone, so it can be asked at any time. Unlike in SkillJudgeDis,
// the hook comes last and sees only a living target in reach.
engine::GameObject* RoleSkillCo::SkillJudgeDisReturnGo(int i) {
  if (i < 0 || i >= int(skillList.size()) || !roleCo) return nullptr;
  engine::GameObject* target = SkillAim(i);
  if (!target || !Alive(target)) return nullptr;
  if (engine::Vec3::Distance(target->transform().position(), transform().position()) > skillList[i].skillDis)
    return nullptr;
  return roleCo->JudgeSpecialAim(target, i) ? target : nullptr;
}

engine::GameObject* RoleSkillCo::SkillJudgeDisReturnGo(const Skill& skill) {
  engine::GameObject* target = SkillAim(skill);
  if (!target || !Alive(target)) return nullptr;
  if (engine::Vec3::Distance(target->transform().position(), transform().position()) > skill.skillDis) return nullptr;
  return target;
}

engine::GameObject* RoleSkillCo::SkillAim(int i) {
  if (i < 0 || i >= int(skillList.size())) return nullptr;
  return SkillAimFind(skillList[i].skillAimDisTypeList, i);
}

// The -1 says there is no slot, which rules out the directed search, since that one needs a slot
// index.
engine::GameObject* RoleSkillCo::SkillAim(const Skill& skill) { return SkillAimFind(skill.skillAimDisTypeList, -1); }

engine::GameObject* RoleSkillCo::SkillAimFind(const Skill& skill, int i) {
  return SkillAimFind(skill.skillAimDisTypeList, i);
}

engine::GameObject* RoleSkillCo::SkillAimFind(const std::vector<SkillAimDisType>& flags, int i) {
  RoleCo* role = roleCo.get();
  auto* move = role ? role->roleMoveCo.get() : nullptr;
  if (!move) return nullptr;
  SpecialConditions sc = SpecialConditions::FromFlags(flags);
  // Returned before the kept aims are looked at: this answer depends on the slot index as well as
  // the filter, so two slots with equal filters may differ.
  if (i != -1 && HasFlag(flags, SkillAimDisType::指定方向)) return move->FindAppointAim(i, &gameObject(), sc);
  // A kept aim may be null: a search that found nobody is remembered too and not repeated.
  if (keepAims_)
    for (const KeptAim& kept : keptAims_)
      if (SameConditions(kept.sc, sc)) return kept.aim;
  engine::GameObject* aim = move->FindNearestAim(&gameObject(), sc);
  if (keepAims_) keptAims_.push_back({sc, aim});
  return aim;
}

void RoleSkillCo::StartSkillAnim(int i) {
  // Slots count from 0 and states from 1, so slot 0 plays "fight1". SkillingName ends at fight4,
  // which covers slots 0 to 3.
  if (roleCo && roleCo->anim) roleCo->anim->Play("fight" + std::to_string(i + 1));
  // Marks the unit busy at once, without waiting for the next Update to read the animator.
  skilling = true;
}

void RoleSkillCo::CauseDamage(const std::shared_ptr<Damage>& damage) {
  if (!damage || !Alive(damage->aim.get())) return;
  if (auto* target = damage->aim->GetComponent<RoleSkillCo>()) target->GetHurt(damage);
}

namespace {
// What a hit sounds like on the one it lands on: frost freezes, an enemy's close blow bites,
// anything else (a shot, a blow of the player's side) hits.
const char* HurtSound(const Damage& damage) {
  // Frost is tested first, so an enemy's close blow that also freezes sounds "freeze", not "bite".
  for (auto& s : damage.roleStatusList)
    if (s && s->roleStatusType == RoleStatusType::冰冻) return "freeze";
  if (damage.damageType == DamageType::近战 && damage.attacker && damage.attacker->CompareTag(TeamSide::kEnemy))
    return "bite";
  return "hit";
}
}  // namespace

void RoleSkillCo::GetHurt(const std::shared_ptr<Damage>& damage) {
  auto* ab = roleCo ? roleCo->roleAbCo.get() : nullptr;
  if (!damage || !ab || ab->isDead) return;
  Flash();
  // Kept for the death as well: BodyBreakUp takes the attacker from it to choose which way the
  // parts fly.
  lastTimeDamage = damage;
  float a = ab->roleAb.armor, d = damage->damage;
  // Armour takes the hit first and only the excess reaches hp. Armour 10 against damage 25 leaves
  // armour 0 and costs 15 hp; against damage 10 it takes the second branch, ending at 0 with hp
  // untouched.
  if (a > 0 && d - a > 0) {
    ab->roleAb.armor = 0;
    ab->roleAb.hp -= d - a;
  } else if (a > 0) {
    ab->roleAb.armor -= d;
  } else {
    ab->roleAb.hp -= d;
  }
  roleCo->GetHurtVoid(damage);
  SoundFx::Play(&gameObject(), HurtSound(*damage));
  ChangeStatus(damage);
  BodyStartKnockBack(damage);
}

void RoleSkillCo::ChangeStatus(const std::shared_ptr<Damage>& damage) {
  auto* ab = roleCo ? roleCo->roleAbCo.get() : nullptr;
  if (!ab || !damage) return;
  for (auto& s : damage->roleStatusList) {
    if (!s) continue;
    auto same = std::find_if(ab->roleStatusList.begin(), ab->roleStatusList.end(),
                             [&](auto& own) { return own && own->roleStatusType == s->roleStatusType; });
    // A status already present is merged: the longer time stays and the counts add up. With 3 s
    // and count 1, a new one of 5 s and count 2 gives 5 s and count 3. No second effect is
    // spawned.
    if (same != ab->roleStatusList.end()) {
      (*same)->statusTime = std::max((*same)->statusTime, s->statusTime);
      (*same)->statusNum += s->statusNum;
    } else {
      ab->roleStatusList.push_back(s);
      GenStatusGo(s);
    }
  }
}

void RoleSkillCo::GenStatusGo(const std::shared_ptr<RoleStatus>& roleStatus) {
  if (!roleStatus || roleStatus->roleStatusType != RoleStatusType::黄油 || !roleCo || !roleCo->roleRole) return;
  auto prefab = engine::AssetStore::Get().Load<engine::Template>(kButterVfx);
  if (!prefab || !prefab->root) return;
  engine::GameObject* vfx = PoolMgr::Instance().GetObj(*prefab);
  if (!vfx) return;
  vfx->transform().SetParent(&roleCo->roleRole->transform());
  // Set after the parenting, so the effect ends up at the unit's world position whatever the
  // parent's offset.
  vfx->transform().SetPosition(transform().position());
  vfx->name = "黄油特效";
}

namespace {
// Leaves the cells of a grid-placed unit; `dropPlatform` also clears it as a cell's platform.
void LeaveCells(engine::GameObject& unit, RoleCo& role, bool dropPlatform) {
  auto* ab = role.roleAbCo.get();
  // Units whose configuration does not place them on the grid hold no cells to free.
  if (!ab || !ab->roleAbConf || !ab->roleAbConf->placeGrid || !role.roleMoveCo) return;
  for (auto& cell : role.roleMoveCo->gridList) {
    if (!cell) continue;
    auto& list = cell->placeRoleList;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == &unit; });
    if (it != list.end()) {
      cell->haveRole = false;
      list.erase(it);
    }
    if (dropPlatform && cell->planeRole.get() == &unit) cell->planeRole = nullptr;
  }
}
}  // namespace

// Does not destroy the object: the cells are freed at once, while the body remains until FadeOut
// removes it. isDead is set here too, because Die can be called without going through Update.
void RoleSkillCo::Die() {
  if (!LH_CHECK(roleCo, "no RoleCo")) return;
  if (auto* ab = roleCo->roleAbCo.get()) ab->isDead = true;
  if (roleCo->anim) roleCo->anim->SetBool("die", true);
  if (gameObject().CompareTag(TeamSide::kEnemy)) SoundFx::Play(&gameObject(), "death");
  LeaveCells(gameObject(), *roleCo, false);
  BodyBreakUp();
  WeaponBreakUp();
  roleCo->DieMustVoid();
}

void RoleSkillCo::DieDestory() {
  if (!LH_CHECK(roleCo, "no RoleCo")) return;
  if (auto* ab = roleCo->roleAbCo.get()) ab->isDead = true;
  LeaveCells(gameObject(), *roleCo, true);
  // The hook runs before Destroy, while the unit can still be used. No animation, sound or flying
  // parts here, unlike Die.
  roleCo->DieMustVoid();
  engine::World::Current().Destroy(&gameObject());
}

LH_REGISTER_COMPONENT(RoleSkillCo);
