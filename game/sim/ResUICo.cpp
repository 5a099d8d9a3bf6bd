/*
 * Flies a resource icon to the resource bar and credits its amount on arrival. The spawner must
 * set `simRes` before Init, which uses it for the icon and, through FlyTo, for the target slot.
 * FlyTo builds one tween sequence whose completion calls AddRes and returns the object to the
 * pool. Because tokens are reused, alpha and scale are reset at the start of each run, the last
 * flight having ended transparent.
 */
#include "game/sim/ResUICo.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/sim/ResMgr.h"

void ResUICo::Fields(engine::FieldList<ResUICo>& f) {
  f("simRes", &ResUICo::simRes).Optional();
  f("imageGo", &ResUICo::imageGo);
}

void ResUICo::Init() {
  ResMgr* rm = ResMgr::Instance.get();
  if (imageGo && simRes && rm)
    if (auto icon = rm->IconOf(simRes->simResType)) imageGo->sprite = icon;
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1;
  FlyTo();
}

/// The bar's slot of a type: gold first, then food, then wood; other kinds fly to the first.
static int SlotOf(SimResType t) {
  switch (t) {
    case SimResType::食物: return 1;
    case SimResType::木头: return 2;
    default: return 0;
  }
}

void ResUICo::FlyTo() {
  ResMgr* rm = ResMgr::Instance.get();
  engine::Vec2 bar;
  if (rm && rm->resCostGo)
    if (auto* barRt = rm->resCostGo->GetComponent<engine::RectTransform>()) bar = barRt->anchoredPosition();
  // The token is anchored at the canvas centre; the bar's slots are 200 apart from 40 right of it.
  const int k = simRes ? SlotOf(simRes->simResType) : 0;
  // For wood (k = 2) and a bar at (100, -50), the target is (100 - 1280 + 40 + 400, -50 + 720) =
  // (-740, 670).
  const engine::Vec2 target{bar.x - 1280 + 40 + 200.f * k, bar.y + 720};
  transform().SetLocalScale({0, 0, 0});
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  if (!rt) rt = gameObject().AddComponent<engine::RectTransform>();
  // The callbacks outlive this call, so they capture Refs and test them before each use instead of
  // holding raw pointers to components that may be destroyed during the flight.
  engine::Ref<engine::RectTransform> r(rt);
  engine::Ref<engine::CanvasGroup> g(group);
  engine::Ref<ResUICo> self(this);
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::Tweens::Scale(transform(), 1.f, 0.1f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::To([r] { return r ? r->anchoredPosition() : engine::Vec2{}; },
                                 [r](engine::Vec2 p) {
                                   if (r) r->SetAnchoredPosition(p);
                                 },
                                 target, 1.5f, rt))
      .AppendInterval(0.2f)
      .Join(engine::Tweens::To([g] { return g ? g->alpha : 0.f; },
                               [g](float a) {
                                 if (g) g->alpha = a;
                               },
                               0.f, 0.2f, group));
  seq.SetTarget(this);
  seq.OnComplete([self] {
    // The amount is credited before the push: once in the pool, the token may be taken again and
    // given another `simRes`.
    if (!self) return;
    self->AddRes();
    PoolMgr::Instance().Pushobj(&self->gameObject());
  });
}

void ResUICo::AddRes() {
  if (ResMgr* rm = ResMgr::Instance.get(); LH_CHECK(rm, "no ResMgr"))
    if (simRes) rm->Gain(simRes->simResType, simRes->resNum);
}

LH_REGISTER_COMPONENT(ResUICo);
