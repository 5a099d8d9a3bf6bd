#include "game/sim/ResUICo.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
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
  auto* rt = gameObject().GetComponent<engine::RectTransform>();
  engine::Vec2 bar;
  if (rm && rm->resCostGo)
    if (auto* barRt = rm->resCostGo->GetComponent<engine::RectTransform>()) bar = barRt->anchoredPosition;
  const int k = simRes ? SlotOf(simRes->simResType) : 0;
  target_ = {bar.x - 1280 + 40 + 200.f * k, bar.y + 720};
  from_ = rt ? rt->anchoredPosition : engine::Vec2{};
  transform().localScale = {0, 0, 0};
  if (!gameObject().GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
  StopAllCoroutines();
  StartCoroutine(Flight());
}

engine::Routine ResUICo::Flight() {
  float e = 0;
  // 0-0.1 s grow, 0.1-1.6 s move, 1.6-1.8 s fade.
  while (e < kFlyTotal) {
    co_await engine::NextFrame{};
    e += engine::Time::deltaTime;
    float grow = engine::Clamp01(e / 0.1f);
    transform().localScale = {grow, grow, grow};
    float move = engine::Clamp01((e - 0.1f) / 1.5f);
    float eased = move * (2 - move);  // ease out
    if (auto* rt = gameObject().GetComponent<engine::RectTransform>())
      rt->anchoredPosition = from_ + (target_ - from_) * eased;
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>())
      group->alpha = 1 - engine::Clamp01((e - 1.6f) / 0.2f);
  }
  AddRes();
  PoolMgr::Instance().Pushobj(&gameObject());
}

void ResUICo::AddRes() {
  if (ResMgr* rm = ResMgr::Instance.get())
    if (simRes) rm->Gain(simRes->simResType, simRes->resNum);
}

LH_REGISTER_COMPONENT(ResUICo);
