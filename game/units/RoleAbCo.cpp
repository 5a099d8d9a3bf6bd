/*
 * Keeps a unit's live stats beside its reference stats and runs its timed statuses. RoleAbInit has
 * to come first, since the statuses work out their values from the reference stats and restore
 * from them. While a status lasts, JudgeStatus applies it again on every running frame, and on its
 * last visit applies it, cancels it and removes it. Statuses share the animation speed, the
 * movement speed and the tint, so the later one in the list wins, and one still active writes its
 * values again after another's cancel.
 */
#include "game/units/RoleAbCo.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/units/RoleAbRegistry.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kTintPhase = 0.7f;
}  // namespace

// The registry keeps the address of registryPlace_ and rewrites it when this entry moves into a
// freed place, so the component must stay at one address until its destructor removes it.
RoleAbCo::RoleAbCo() { RoleAbRegistry::Add(this, &registryPlace_); }

RoleAbCo::~RoleAbCo() { RoleAbRegistry::Remove(registryPlace_); }

void RoleAbCo::Fields(engine::FieldList<RoleAbCo>& f) {
  f("roleCo", &RoleAbCo::roleCo).Optional();
  f("roleAbConf", &RoleAbCo::roleAbConf).Optional();
  f("roleAbInit", &RoleAbCo::roleAbInit).Optional();
  f("roleAb", &RoleAbCo::roleAb).Optional();
  f("isDead", &RoleAbCo::isDead).Optional();
  f("roleStatusList", &RoleAbCo::roleStatusList).Optional();
  f("roleOnPlane", &RoleAbCo::roleOnPlane).Optional();
  f("planeUnderRole", &RoleAbCo::planeUnderRole).Optional();
  f("isUnderling", &RoleAbCo::isUnderling).Optional();
  f("underlingGo", &RoleAbCo::underlingGo).Optional();
  f.Dumped("isHypnotize", [](const RoleAbCo& c) { return c.isHypnotize_; });
}

// Clones twice: `a` becomes the unit's configuration and the source of the reference stats, `b`
// supplies the live stats and the skills. The shared configuration is thus not changed by one
// unit. Without a configuration nothing is set.
void RoleAbCo::RoleAbInit() {
  if (!roleAbConf) return;
  auto a = engine::Instantiate(roleAbConf);
  auto b = engine::Instantiate(a);
  roleAbConf = a;
  roleAbInit = a->roleAbilityInit;
  roleAb = b->roleAbilityInit;
  roleAb.hp = roleAb.hpMax;
  if (roleCo && roleCo->roleSkillCo) roleCo->roleSkillCo->SkillInit(*b);
}

// Strength 4 gives 0.6; from 10 upwards the factor is 0 and the unit stands still.
float RoleAbCo::FreezeSlowFactor(float n) { return 1 - std::min(n, 10.f) / 10; }

// Strength 2 doubles the cooldowns, 0.5 leaves them as they are and 5 only triples them.
float RoleAbCo::FreezeCooldownFactor(float n) { return std::clamp(n, 1.f, 3.f); }

void RoleAbCo::Update() {
  // Status time runs only while game time does and the unit is placed, so a unit not yet placed
  // loses none of it.
  if (!GameMgr::GameTimeRuns() || !LH_CHECK(roleCo, "no RoleCo on the unit") || !roleCo->isPlaced) return;
  JudgeStatus();
  // Must follow JudgeStatus, which may just have slowed or stopped the animation; a dead unit's
  // animation then still runs at normal speed.
  if (isDead) DieCancelStatus();
  IsPlaneHasGo();
}

void RoleAbCo::JudgeStatus() {
  // A snapshot: every status is visited once, also after an earlier one was removed.
  RoleStatusList visit = roleStatusList;
  for (auto& s : visit) {
    if (!s) continue;
    s->statusTime -= engine::Time::deltaTime;
    bool over = s->statusTime <= 0;
    switch (s->roleStatusType) {
      case RoleStatusType::魅惑:
        HypnotizeStatus(s->statusNum);
        if (over) CancelHypnotizeStatus();
        break;
      case RoleStatusType::黄油:
        ButterStatus(s->statusNum);
        if (over) CancelButterStatus();
        break;
      case RoleStatusType::冰冻:
        FreezeStatus(s->statusNum);
        if (over) CancelFreezeStatus();
        break;
      default:
        continue;  // an unknown kind ticks but stays
    }
    // `s` belongs to the snapshot, so it stays valid while its entry leaves the live list.
    if (over) std::erase(roleStatusList, s);
  }
}

void RoleAbCo::FreezeStatus(float statusNum) {
  float f = FreezeSlowFactor(statusNum);
  SetAnimSpeed(f);
  float m = FreezeCooldownFactor(statusNum);
  if (roleCo && roleCo->roleSkillCo) {
    auto& skills = roleCo->roleSkillCo->skillList;
    auto& init = roleCo->roleSkillCo->skillListInit;
    // Worked out from the initial cooldown, not the current one, because this runs every frame: at
    // strength 2 a cooldown of 5 stays at 10 instead of doubling again.
    for (size_t k = 0; k < skills.size() && k < init.size(); ++k) skills[k].skillCDMax = m * init[k].skillCDMax;
  }
  // A speed of 0 is left alone, so freezing does not set a unit moving that butter has stopped.
  if (roleAb.speed != 0) roleAb.speed = f * roleAbInit.speed;
  SetFill({0, 0, 1, 1}, kTintPhase);
}

void RoleAbCo::CancelFreezeStatus() {
  SetAnimSpeed(1);
  if (roleCo && roleCo->roleSkillCo) {
    auto& skills = roleCo->roleSkillCo->skillList;
    auto& init = roleCo->roleSkillCo->skillListInit;
    for (size_t k = 0; k < skills.size() && k < init.size(); ++k) skills[k].skillCDMax = init[k].skillCDMax;
  }
  roleAb.speed = roleAbInit.speed;
  SetFill(kWhite, 0);
}

void RoleAbCo::ButterStatus(float /*statusNum*/) {
  SetAnimSpeed(0);
  roleAb.speed = 0;
  SetFill({1, 0.92156863f, 0.015686275f, 1}, kTintPhase);
}

void RoleAbCo::CancelButterStatus() {
  SetAnimSpeed(1);
  roleAb.speed = roleAbInit.speed;
  SetFill(kWhite, 0);
  if (!roleCo || !roleCo->roleRole) return;
  // The effect is pooled, so it is handed back rather than destroyed.
  if (auto* vfx = roleCo->roleRole->transform().Find("黄油特效")) PoolMgr::Instance().Pushobj(&vfx->gameObject());
}

void RoleAbCo::HypnotizeStatus(float /*statusNum*/) {
  isHypnotize_ = true;
  SetFill({0, 0, 0, 1}, kTintPhase);
}

void RoleAbCo::CancelHypnotizeStatus() {
  isHypnotize_ = false;
  SetFill(kWhite, 0);
}

void RoleAbCo::DieCancelStatus() { SetAnimSpeed(1); }

void RoleAbCo::IsPlaneHasGo() {
  if (!roleOnPlane) return;
  auto* ab = roleOnPlane->GetComponent<RoleAbCo>();
  // Frees the platform once the unit on it is dead, without waiting for its object to disappear.
  if (ab && ab->isDead) roleOnPlane = nullptr;
}

void RoleAbCo::SetAnimSpeed(float speed) {
  if (roleCo && roleCo->anim) roleCo->anim->speed = speed;
}

void RoleAbCo::SetFill(engine::Color color, float phase) {
  if (!roleCo || !roleCo->rolePlayer) return;
  auto* mr = roleCo->rolePlayer->GetComponent<engine::MeshRenderer>();
  if (!mr) return;
  engine::MaterialPropertyBlock block;
  block.SetColor("_FillColor", color);
  block.SetFloat("_FillPhase", phase);
  mr->SetPropertyBlock(block);
}

LH_REGISTER_COMPONENT(RoleAbCo);
