/*
 * Runs a piece of equipment from its start on a wearer to its destruction. While the wearer lives
 * and game time runs, Update drives WeaponUpdate. DropWeapon works once: it moves the piece out of
 * the wearer's hierarchy, picks a landing point, starts DropFlight and releases the slot and
 * owner. DropFlight follows an arc and hands over to FadeOut, which destroys the object. Both
 * coroutines work on the body found in Start, and the flight also uses the cell saved by
 * DropWeapon.
 */
#include "game/units/WeaponCo.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/battle/Grid.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleWeaponCo.h"

namespace {

constexpr float kDropFlightTime = 0.8f;
constexpr float kDropArcHeight = 7;
constexpr float kDropFadeTime = 1;
constexpr float kDropSpin = 90;
const engine::Vec3 kDropFacingBack{0, -180, 0};

// What the piece's code reads from a template of the folder: its component and its body.
const bool kWeaponPieceShape = [] {
  const std::string at = GameResMgr::kWeaponPrefabFolder;
  ContentRules::RequireComponent<WeaponCo>(at);
  return ContentRules::RequireChild(at, "body", true);
}();

// The renderer that carries the body's look: the skeleton's, else the sprite.
engine::Renderer* PieceBodyRenderer(engine::GameObject* body) {
  if (!body) return nullptr;
  // A skeleton without a mesh renderer falls through to the sprite.
  if (auto* sk = body->GetComponent<engine::Skeleton>())
    if (auto* mr = sk->meshRenderer()) return mr;
  return body->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void WeaponCo::Fields(engine::FieldList<WeaponCo>& f) {
  f("weaponConf", &WeaponCo::weaponConf);
  f("weapon", &WeaponCo::weapon).Optional();
  f("owner", &WeaponCo::owner).Optional();
  f.Dumped("roleWeaponBody", [](const WeaponCo& c) { return c.roleWeaponBody; });
  f("anim", &WeaponCo::anim).Optional();
  f.Dumped("endGrid", [](const WeaponCo& c) { return c.endGrid ? c.endGrid->gridName : std::string(); });
  f("SM", &WeaponCo::SM).Optional();
  f.Dumped("startDropPos", [](const WeaponCo& c) { return c.startDropPos; });
  f.Dumped("dropped", [](const WeaponCo& c) { return c.dropped_; });
}

void WeaponCo::Methods(engine::MethodList<WeaponCo>& m) { m("DropWeapon", &WeaponCo::DropWeapon); }

void WeaponCo::Start() {
  // The body is the first child by position, whatever its name. It is set before EquipWeapon
  // because ChangeAllSkin does nothing without it.
  weapon = transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
  EquipWeapon();
  // Looked up after EquipWeapon, which therefore cannot count on this reference yet.
  anim = weapon ? weapon->GetComponent<engine::Animator>() : nullptr;
}

bool WeaponCo::WearerLives() const {
  auto* role = wearerRole_.Of(owner.get());
  auto* ab = role ? role->roleAbCo.get() : nullptr;
  // A wearer that has no RoleAbCo, is dead or is not placed yet counts as not living, which holds
  // back WeaponUpdate.
  return ab && !ab->isDead && role->isPlaced;
}

void WeaponCo::Update() {
  if (GameMgr::GameTimeRuns() && WearerLives()) WeaponUpdate();
}

bool WeaponCo::JudgeSpecialAim(engine::GameObject* /*aim*/) { return true; }

void WeaponCo::AddArmor(float armor) {
  auto* ab = owner ? owner->GetComponent<RoleAbCo>() : nullptr;
  // Adds to the wearer's current total, so repeated calls stack.
  if (ab) ab->roleAb.armor += armor;
}

void WeaponCo::ChangeAllSkin(const std::string& skinName) {
  auto* sk = weapon ? weapon->GetComponent<engine::Skeleton>() : nullptr;
  if (!sk || sk->initialSkinName == skinName) return;
  sk->initialSkinName = skinName;
  // Runs after the new name is stored, so the skeleton is set up again with it; an unchanged skin
  // skips this work.
  sk->Initialize();
}

int WeaponCo::ChangeSortOnlyY(float /*x*/, float y) { return -int(500 * y); }

engine::Vec3 WeaponCo::DropArc(engine::Vec3 start, engine::Vec3 end, float t) {
  // A quadratic Bezier curve whose control point lies 7 above the start. From (0, 0) to (4, 0), t
  // = 0.5 gives x = 1 and y = 3.5: the piece rises steeply and covers most of the distance late.
  engine::Vec3 control = start + engine::Vec3{0, kDropArcHeight, 0};
  return start * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + end * (t * t);
}

void WeaponCo::DropWeapon() {
  if (dropped_) return;
  // Set before anything else, so a repeated call cannot start a second flight.
  dropped_ = true;
  startDropPos = transform().position();
  auto* role = owner ? owner->GetComponent<RoleCo>() : nullptr;
  auto* move = role ? role->roleMoveCo.get() : nullptr;
  // Saved now because owner is cleared below, while the flight still compares rows with the
  // wearer's cell.
  endGrid = move ? move->grid : nullptr;

  engine::GameObject* anchor = GameMgr::instance ? GameMgr::instance->tempGo.get() : nullptr;
  transform().SetParent(anchor ? &anchor->transform() : nullptr, true);
  if (auto* r = PieceBodyRenderer(weapon.get())) r->sortingLayerName = "Temp";

  auto* skill = role ? role->roleSkillCo.get() : nullptr;
  float bodyY = weapon ? weapon->transform().position().y : startDropPos.y;
  if (skill && skill->lastTimeDamage) {
    // owner and role need no test here: skill was reached through them and would be null without
    // either.
    engine::Vec3 at = owner->transform().position();
    int side = RoleSkillCo::HitSide(skill->lastTimeDamage->attacker.get(), at.x, owner->tag);
    if (side != 0) {
      float offset;
      if (side < 0) {
        offset = engine::Random::Range(-5.f, -2.f);
      } else {
        if (weapon) weapon->transform().SetLocalEulerAngles(kDropFacingBack);
        offset = engine::Random::Range(2.f, 5.f);
      }
      // The offset has the sign of the side. For a wearer at x = 3, a negative side lands between
      // -2 and 1, a positive one between 5 and 8. The height falls between the wearer's origin and
      // the piece's body.
      engine::Vec3 end{at.x + offset, engine::Random::Range(at.y, bodyY), at.z};
      StartCoroutine(DropFlight(startDropPos, end, engine::Random::Range(-kDropSpin, kDropSpin)));
    }
    if (auto* pieces = role->roleWeaponCo.get())
      std::erase_if(pieces->roleWeaponList, [&](auto& r) { return r.get() == &gameObject(); });
  } else {
    // No side to fly from: off to +x, turned round; it stays on the wearer's list until destroyed.
    if (weapon) weapon->transform().SetLocalEulerAngles(kDropFacingBack);
    engine::Vec3 end{startDropPos.x + engine::Random::Range(2.f, 5.f), engine::Random::Range(startDropPos.y, bodyY),
                     startDropPos.z};
    StartCoroutine(DropFlight(startDropPos, end, engine::Random::Range(-kDropSpin, kDropSpin)));
  }

  // Empties the slot so that AttachRoutine can fill it again. The links go last because the steps
  // above still read owner.
  if (roleWeaponBody) {
    roleWeaponBody->weaponGo = nullptr;
    roleWeaponBody->hasWeapon = false;
  }
  owner = nullptr;
  roleWeaponBody = nullptr;
}

// Runs on the frame time whether or not the game is paused.
engine::Routine WeaponCo::DropFlight(engine::Vec3 start, engine::Vec3 end, float spin) {
  float elapsed = 0;
  for (;;) {
    // Checked before the arc is evaluated, so a long frame cannot overshoot: 0.79 s plus a 0.03 s
    // frame would give t = 1.025, but the piece is put exactly on its end point instead.
    if (elapsed >= kDropFlightTime) {
      transform().SetPosition(end);
      transform().SetEulerAngles({0, 0, spin});
      StartCoroutine(FadeOut(kDropFadeTime));
      co_return;
    }
    float t = elapsed / kDropFlightTime;
    engine::Vec3 p = DropArc(start, end, t);
    transform().SetPosition(p);
    auto* sk = weapon ? weapon->GetComponent<engine::Skeleton>() : nullptr;
    if (sk)
      if (auto* mr = sk->meshRenderer()) mr->sortingOrder = ChangeSortOnlyY(p.x, p.y);
    auto cell = GridMgr::instance ? GridMgr::instance->GetGridByPos(p) : nullptr;
    // Worked out anew each frame from None, so the masking ends as soon as the arc leaves a 水池
    // cell.
    auto mask = engine::MaskInteraction::None;
    // Only cells in the wearer's row count, since the arc also passes over other rows; without a
    // saved cell, any cell found counts.
    bool sameRow = cell && (!endGrid || cell->gridPos.y == endGrid->gridPos.y);
    if (sameRow && cell->gridConf && cell->gridConf->gridType == GridType::水池)
      mask = engine::MaskInteraction::VisibleOutside;
    if (sk)
      if (auto* mr = sk->meshRenderer()) mr->maskInteraction = mask;
    if (auto* sr = weapon ? weapon->GetComponent<engine::SpriteRenderer>() : nullptr) sr->maskInteraction = mask;
    // The turn grows evenly with time: with a spin of 60, the piece stands at 30 degrees after 0.4
    // s.
    transform().SetEulerAngles({0, 0, engine::Clamp01(t) * spin});
    co_await engine::NextFrame{};
    // Added after the wait, so it is the new frame's time and the first pass shows the piece at
    // its start.
    elapsed += engine::Time::deltaTime;
  }
}

engine::Routine WeaponCo::FadeOut(float duration) {
  float elapsed = 0;
  for (;;) {
    // Tested before the division below, so a duration of zero destroys the piece at once instead
    // of dividing by zero.
    if (elapsed >= duration) {
      engine::World::Current().Destroy(&gameObject());
      co_return;
    }
    float a = (duration - elapsed) / duration;
    // Only alpha is written, so the tint stays. With a duration of 1 s, alpha is 0.75 after 0.25
    // s.
    if (auto* sk = weapon ? weapon->GetComponent<engine::Skeleton>() : nullptr) sk->color.a = a;
    else if (auto* sr = weapon ? weapon->GetComponent<engine::SpriteRenderer>() : nullptr) sr->color.a = a;
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime;
  }
}

LH_REGISTER_COMPONENT(WeaponCo);
