/*
 * Flies a pickup to its landing point and credits it there. `Init` starts the coroutine, which
 * calls `OnFinished` on arrival, so the stock grows at landing and not at production.
 */
#include "game/sim/ResCo.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/sim/ResMgr.h"

void ResCo::Fields(engine::FieldList<ResCo>& f) {
  f("startPos", &ResCo::startPos).Optional();
  f("endPos", &ResCo::endPos).Optional();
  f("simRes", &ResCo::simRes).Optional();
  f("imageGo", &ResCo::imageGo);
}

void ResCo::Methods(engine::MethodList<ResCo>& m) { m("GenUIGo", &ResCo::GenUIGo); }

void ResCo::Init() {
  ResMgr* rm = ResMgr::Instance.get();
  if (imageGo && simRes && rm)
    if (auto* sr = imageGo->GetComponent<engine::SpriteRenderer>())
      if (auto icon = rm->IconOf(simRes->simResType)) sr->sprite = icon;
  // A second `Init` during a flight would otherwise leave two coroutines running, and each would
  // credit the resource.
  StopAllCoroutines();
  StartCoroutine(ParabolaFly());
}

engine::Routine ResCo::ParabolaFly() {
  const engine::Vec3 start = startPos, end = endPos;
  const engine::Vec3 control = start + engine::Vec3{0, kArcHeight, 0};
  float elapsed = 0;
  while (true) {
    if (elapsed >= kFlyTime) {
      transform().SetPosition(end);
      OnFinished();
      co_return;
    }
    // `elapsed` stands still during a pause, so the flight resumes where it stopped.
    if (!GameMgr::IsPaused()) {
      float t = elapsed / kFlyTime, u = 1 - t;
      // A quadratic Bézier curve: at t = 0.5 the weights are 0.25, 0.5 and 0.25, so between level
      // ends the arc peaks 2 units up, half of `kArcHeight`.
      transform().SetPosition(start * (u * u) + control * (2 * t * u) + end * (t * t));
      elapsed += engine::Time::deltaTime;
    }
    co_await engine::NextFrame{};
  }
}

void ResCo::OnFinished() {
  if (ResMgr* rm = ResMgr::Instance.get(); LH_CHECK(rm, "no ResMgr"))
    if (simRes) rm->Gain(simRes->simResType, simRes->resNum);
  PoolMgr::Instance().Pushobj(&gameObject());
}

void ResCo::GenUIGo() {
  if (ResMgr* rm = ResMgr::Instance.get()) rm->SpawnToken(simRes, transform().position());
}

LH_REGISTER_COMPONENT(ResCo);
