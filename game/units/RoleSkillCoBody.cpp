// The visual side of RoleSkillCo: hit flash, knock-back, thrown body parts, fade-out, effects and
// skins.
#include <algorithm>
#include <cmath>

#include "engine/MaterialPropertyBlock.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/TeamSide.h"
#include "game/units/WeaponCo.h"

namespace {

constexpr float kFlashPhase = 0.4f;
constexpr float kFlashStep = 0.1f;
constexpr float kKnockBackTime = 0.3f;
constexpr float kFlightTime = 0.8f;
// Height of the curve's control point, not of the flight: the part rises by half of it, 2 units.
constexpr float kFlightHeight = 4;
constexpr float kFadeTime = 1;

// A missing role or RoleAbCo counts as dead, so a running knock-back stops instead of reading
// through null.
bool Dead(RoleCo* role) { return !role || !role->roleAbCo || role->roleAbCo->isDead; }

}  // namespace

// The result points away from the attacker: for a unit at x 2, an attacker at 5 gives -1 and one
// at 0 gives +1; equal x gives -1. Without an attacker the unit's own tag decides, and a tag of
// neither side gives 0.
int RoleSkillCo::HitSide(engine::GameObject* attacker, float selfX, const std::string& tag) {
  if (attacker && attacker->transform().position().x >= selfX) return -1;
  if (!attacker && tag == TeamSide::kPlayer) return -1;
  if (attacker) return +1;
  if (tag == TeamSide::kEnemy) return +1;
  return 0;
}

engine::MeshRenderer* RoleSkillCo::BodyRenderer() {
  // Looked up once and kept; while nothing is found, each call tries again, and callers have to
  // accept null.
  if (!meshRenderer_ && roleCo && roleCo->rolePlayer)
    meshRenderer_ = roleCo->rolePlayer->GetComponent<engine::MeshRenderer>();
  return meshRenderer_.get();
}

void RoleSkillCo::Flash() {
  if (!mpb_) mpb_ = std::make_shared<engine::MaterialPropertyBlock>();
  auto* mr = BodyRenderer();
  if (!mr) return;
  // Starts from the renderer's present values, so that writing the block back changes only the
  // fill colour and phase.
  mr->GetPropertyBlock(*mpb_);
  StartCoroutine(FlashRoutine());
}

engine::Routine RoleSkillCo::FlashRoutine() {
  mpb_->SetColor("_FillColor", {1, 1, 1, 1});
  mpb_->SetFloat("_FillPhase", kFlashPhase);
  if (auto* mr = BodyRenderer()) mr->SetPropertyBlock(*mpb_);
  co_await engine::Seconds{kFlashStep};
  mpb_->SetFloat("_FillPhase", 0);
  // The renderer is fetched again after the wait, since it may have gone in the meantime.
  if (auto* mr = BodyRenderer()) mr->SetPropertyBlock(*mpb_);
  co_await engine::Seconds{kFlashStep};
  co_await engine::NextFrame{};
}

void RoleSkillCo::BodyStartKnockBack(const std::shared_ptr<Damage>& damage) {
  engine::GameObject* part = roleBody.roleMainBodyPart.get();
  if (!part || !damage) return;
  // The strength is random between 0 and knockBack; HitSide then gives it a sign.
  float d = engine::Random::Range(0.f, damage->knockBack);
  int side = HitSide(damage->attacker.get(), transform().position().x, gameObject().tag);
  if (side == 0) return;
  StartCoroutine(KnockBackRoutine(part, side * d, kKnockBackTime));
}

engine::Routine RoleSkillCo::KnockBackRoutine(engine::GameObject* partPtr, float d, float duration) {
  engine::Ref<engine::GameObject> part(partPtr);
  auto* ab = roleCo ? roleCo->roleAbCo.get() : nullptr;
  float weight = (ab && ab->roleAbConf) ? ab->roleAbConf->roleWeight : 0;
  engine::Vec3 initial = part->transform().position();
  // The unit's weight is taken off the push: 0.5 against weight 0.2 moves it 0.3, and a push of
  // 0.1 leaves the end at the start.
  engine::Vec3 end = initial + engine::Vec3{std::max(d - weight, 0.f), 0, 0};
  float elapsed = 0;
  while (elapsed < duration && part && !Dead(roleCo)) {
    engine::Vec3 p = initial + (end - initial) * engine::Clamp01(elapsed / duration);
    part->transform().SetPosition(p);
    transform().SetPosition(p);
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
  }
  // A unit that died on the way is not snapped to the end, because by then BodyBreakUp may be
  // moving its parts.
  if (!part || Dead(roleCo)) co_return;
  part->transform().SetPosition(end);
  // The loop moves both the part and the root, so the part's local offset is cleared before the
  // root takes its final place.
  part->transform().SetLocalPosition({0, 0, 0});
  transform().SetPosition(end);
}

void RoleSkillCo::BodyBreakUp() {
  // With no separate parts to throw, the whole body just fades.
  if (roleBody.roleBodyPartList.empty()) {
    StartCoroutine(FadeOut(kFadeTime));
    return;
  }
  bodyBreaking = true;
  engine::GameObject* attacker = lastTimeDamage ? lastTimeDamage->attacker.get() : nullptr;
  int side = HitSide(attacker, transform().position().x, gameObject().tag);
  for (auto& ref : roleBody.roleBodyPartList) {
    engine::GameObject* part = ref.get();
    if (!part) continue;
    engine::Renderer* r = nullptr;
    if (auto* sk = part->GetComponent<engine::Skeleton>()) r = sk->meshRenderer();
    // Each kind of renderer is tried only if the one before gave none: skeleton, skeleton parts,
    // then sprite.
    if (!r)
      if (auto* pr = part->GetComponent<engine::SkeletonPartsRenderer>()) r = pr->meshRenderer();
    if (!r) r = part->GetComponent<engine::SpriteRenderer>();
    if (r) r->sortingLayerName = "Temp";
    if (side == 0) continue;
    // Thrown away from the attacker, 1 to 8 units; the lower bound keeps a part from dropping
    // straight down.
    float offset = side < 0 ? engine::Random::Range(-8.f, -1.f) : engine::Random::Range(1.f, 8.f);
    engine::Vec3 start = part->transform().position();
    StartCoroutine(PartFlight(part, start, start + engine::Vec3{offset, 0, 0}, engine::Random::Range(-90.f, 90.f)));
  }
  if (roleCo && roleCo->roleMoveCo) roleCo->roleMoveCo->GridChangeMaskInteraction();
}

engine::Routine RoleSkillCo::PartFlight(engine::GameObject* partPtr, engine::Vec3 start, engine::Vec3 end, float spin) {
  engine::Ref<engine::GameObject> part(partPtr);
  // The control point stands above the start, not halfway, so sideways motion begins slowly and
  // grows with t squared. With offset 4, the part at t 0.5 is 1 unit along and 2 units up.
  engine::Vec3 control = start + engine::Vec3{0, kFlightHeight, 0};
  float elapsed = 0;
  while (elapsed < kFlightTime) {
    // Tested every frame, as the part can be destroyed while it is in flight.
    if (!part) co_return;
    // During a pause the routine keeps waiting but neither moves the part nor counts time.
    if (!GameMgr::IsPaused()) {
      float t = elapsed / kFlightTime;
      engine::Vec3 p = start * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + end * (t * t);
      part->transform().SetPosition(p);
      if (auto* pr = part->GetComponent<engine::SkeletonPartsRenderer>()) {
        // Lower parts get the higher order: y -1.2 gives 600, y 2 gives -1000.
        if (auto* mr = pr->meshRenderer()) mr->sortingOrder = -int(500 * p.y);
        auto* move = roleCo ? roleCo->roleMoveCo.get() : nullptr;
        auto cell = GridMgr::instance ? GridMgr::instance->GetGridByPos(p) : nullptr;
        if (move && cell) {
          // The water look applies only over cells of the unit's own row; over another row, or
          // when the unit has no cell, the part is shown unmasked.
          if (!move->grid || cell->gridPos.y != move->grid->gridPos.y)
            move->ChangeMaskInteraction(engine::MaskInteraction::None, part.get());
          else
            move->GridChangeMaskInteraction(cell, part.get());
        }
      }
      float yAngle = part->transform().eulerAngles().y;
      part->transform().SetEulerAngles({0, yAngle, engine::Clamp01(t) * spin});
      elapsed += engine::Time::deltaTime;
    }
    co_await engine::NextFrame{};
  }
  if (!part) co_return;
  // The last step in the loop has t below 1, so the end point and full spin are set exactly here.
  part->transform().SetPosition(end);
  part->transform().SetEulerAngles({0, part->transform().eulerAngles().y, spin});
  // The fade concerns the whole unit, not this part, so the unit disappears about 1.8 unpaused
  // seconds after breaking up: 0.8 of flight and 1 of fading.
  StartCoroutine(FadeOut(kFadeTime));
}

engine::Routine RoleSkillCo::FadeOut(float duration) {
  float elapsed = 0;
  for (;;) {
    // Tested before the division below, so a duration of 0 destroys the unit at once and never
    // divides by it.
    if (elapsed >= duration) {
      if (roleCo && roleCo->roleMoveCo) roleCo->roleMoveCo->ChangeMaskInteraction(engine::MaskInteraction::None);
      engine::World::Current().Destroy(&gameObject());
      co_return;
    }
    if (!GameMgr::IsPaused()) {
      // Opacity falls evenly: 0.25 s into a 1 s fade it is 0.75. A unit without a Skeleton does
      // not dim but is destroyed at the same time.
      if (auto* sk = roleCo && roleCo->rolePlayer ? roleCo->rolePlayer->GetComponent<engine::Skeleton>() : nullptr)
        sk->color.a = (duration - elapsed) / duration;
      elapsed += engine::Time::deltaTime;
    }
    co_await engine::NextFrame{};
  }
}

void RoleSkillCo::WeaponBreakUp() {
  if (!roleCo || !roleCo->roleWeaponCo) return;
  // Every piece present now is dropped; a drop with a side takes it off the list.
  auto pieces = roleCo->roleWeaponCo->roleWeaponList;
  // Runs over the copy, because DropWeapon may shorten the real list during the loop.
  for (auto& piece : pieces)
    if (auto* co = piece ? piece->GetComponent<WeaponCo>() : nullptr) co->DropWeapon();
}

void RoleSkillCo::PlayVFX(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(true);
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) ps->Play();
  for (auto& child : go->children())
    if (auto* ps = child->GetComponent<engine::ParticleSystem>()) {
      // The child is activated before it plays, since StopVFX leaves such children inactive. Only
      // direct children are handled.
      child->SetActive(true);
      ps->Play();
    }
}

void RoleSkillCo::StopVFX(engine::GameObject* go) {
  if (!go) return;
  for (auto& child : go->children())
    if (child->GetComponent<engine::ParticleSystem>()) child->SetActive(false);
  go->SetActive(false);
}

void RoleSkillCo::ChangeAllSkin(const std::string& skinName) {
  auto* sk = roleCo && roleCo->rolePlayer ? roleCo->rolePlayer->GetComponent<engine::Skeleton>() : nullptr;
  // The same skin returns early, so a repeated call does not initialise the skeleton again.
  if (!sk || sk->initialSkinName == skinName) return;
  sk->initialSkinName = skinName;
  sk->Initialize();
}
