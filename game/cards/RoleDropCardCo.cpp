/*
 * Flies a drop card to its resting place and lets the player drag it onto the lanes. OnBeginDrag
 * leads to Selected, which fades the card and starts a placement in FightMgr; OnEndDrag leads to
 * CardEndDrag, which either places and returns the card to the pool or cancels and shows it again.
 * FadeInit undoes the fade in both Init and the cancel.
 */
#include "game/cards/RoleDropCardCo.h"

#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/battle/FightMgr.h"
#include "game/cards/CanvasFade.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/content/ContentRules.h"

namespace {
// The card takes the pointer on its root image and fades through its canvas group.
const bool dropCardShape = [] {
  ContentRules::RequireComponent<RoleDropCardCo>("UIMgr.roleDropCard");
  ContentRules::RequireComponent<engine::Image>("UIMgr.roleDropCard");
  return ContentRules::RequireComponent<engine::CanvasGroup>("UIMgr.roleDropCard");
}();
}  // namespace

void RoleDropCardCo::Fields(engine::FieldList<RoleDropCardCo>& f) {
  f("roleAbConf", &RoleDropCardCo::roleAbConf).Optional();
  f("startPos", &RoleDropCardCo::startPos).Optional();
  f("endPos", &RoleDropCardCo::endPos).Optional();
  f("roleImg", &RoleDropCardCo::roleImg).Optional();
  f("isDragging", &RoleDropCardCo::isDragging).Optional();
  f.Dumped("roleName", [](const RoleDropCardCo& c) { return c.roleAbConf ? c.roleAbConf->roleName : ""; });
}

void RoleDropCardCo::Init() {
  if (roleImg && roleAbConf) roleImg->sprite = roleAbConf->roleImg;
  FadeInit();
}

void RoleDropCardCo::FadeInit() {
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) return;
  // The fade is killed before alpha is set, since a running one would overwrite the 1 again.
  engine::Tweens::Kill(group, false);
  group->alpha = 1;
}

void RoleDropCardCo::Selected() {
  FightMgr* fm = FightMgr::Instance.get();
  if (!LH_CHECK(fm, "no FightMgr")) return;
  fade_ = FadeCanvasGroup(gameObject(), 1, 0, kFadeSeconds);
  fm->_roleAbConf = roleAbConf;
  fm->_roleCard.Reset(&gameObject());
  fm->StartPlaceRole(true);
}

void RoleDropCardCo::CardEndDrag() {
  FightMgr* fm = FightMgr::Instance.get();
  // A drag that OnBeginDrag turned down, for example before the game started, ends here without
  // effect.
  if (!fm || !fm->isPlacing) return;
  if (fm->canPlace) {
    fm->PlaceRole();
    // Used up even when the fresh judgement inside PlaceRole refused the spot.
    StopAllCoroutines();
    // The coroutines are stopped before the push, so an unfinished ParabolaFly cannot go on moving
    // a pooled card.
    PoolMgr::Instance().Pushobj(&gameObject());
    return;
  }
  FadeInit();
  fm->CancelPlace();
}

engine::Routine RoleDropCardCo::ParabolaFly(engine::Vec3 from, engine::Vec3 to) {
  float elapsed = 0;
  while (true) {
    // Testing the time first makes the card land exactly on the target. At 0.79 seconds with a
    // frame of 0.02 it moves to t = 0.9875, and the next pass, at 0.81, sets the end position.
    if (elapsed >= kFlyTime) {
      transform().SetPosition(to);
      co_return;
    }
    // A pause stops both the movement and the clock, but the routine still waits frame by frame
    // and resumes where it was.
    if (!GameMgr::IsPaused()) {
      transform().SetPosition(CalculateParabolaPoint(from, to, elapsed / kFlyTime));
      elapsed += engine::Time::deltaTime;
    }
    co_await engine::NextFrame{};
  }
}

engine::Vec3 RoleDropCardCo::CalculateParabolaPoint(engine::Vec3 start, engine::Vec3 end, float t) {
  // The curve is drawn towards the control point without reaching it: between two points of equal
  // height, t = 0.5 gives the control a weight of 0.5, so the card peaks 2 units up, not 4.
  const engine::Vec3 control = start + engine::Vec3{0, kArcHeight, 0};
  float u = 1 - t;
  return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

void RoleDropCardCo::OnBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary) return;
  GameMgr* gm = GameMgr::instance.get();
  // Cards can be dragged only between the start and the end of the game.
  if (!gm || !gm->isGameStarted || gm->isGameEnd) return;
  Selected();
  isDragging = true;
}

void RoleDropCardCo::OnDrag(engine::PointerEventData&) {}

void RoleDropCardCo::OnEndDrag(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary) return;
  CardEndDrag();
  isDragging = false;
}

LH_REGISTER_COMPONENT(RoleDropCardCo);
