/*
 * Runs the routine the card kinds share: Start records the pose and calls InitData, Update
 * refreshes canPlace, the cooldown and a running drag, and the pointer handlers filter events
 * before calling the virtual steps.
 */
#include "game/cards/CardCo.h"

#include "engine/Input.h"
#include "game/frame/GameMgr.h"

void CardCo::Fields(engine::FieldList<CardCo>& f) {
  f("roleImg", &CardCo::roleImg);
  f("resCostGoList", &CardCo::resCostGoList).Optional();
  f("mask", &CardCo::mask);
  f("CDMask", &CardCo::CDMask);
  f("canPlace", &CardCo::canPlace).Optional();
  f("initPos", &CardCo::initPos).Optional();
  f("cd", &CardCo::cd).Optional();
  f("isDragging", &CardCo::isDragging).Optional();
}

void CardCo::Start() {
  initRotate = transform().rotation();
  initPos = transform().localPosition();
  InitData();
}

void CardCo::Update() {
  GameMgr* gm = GameMgr::instance.get();
  // The mask follows the stock even during a pause; cooldown and drags stand still then.
  if (gm && gm->isGameStarted) {
    // Judged before CalCD runs, so a cooldown that ends in this frame frees the card in the next
    // one.
    canPlace = JudgeCanPlace();
    if (mask) mask->SetActive(!canPlace);
  }
  if (!GameMgr::GameTimeRuns()) return;
  CalCD();
  if (isDragging) OnDragVoid();
}

void CardCo::OnPointerEnter(engine::PointerEventData&) { CardIn(); }

void CardCo::OnPointerExit(engine::PointerEventData&) { CardOut(); }

void CardCo::OnPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary) return;
  GameMgr* gm = GameMgr::instance.get();
  if (gm && !gm->isGameStarted && !gm->isGameEnd) RemoveCard();
}

void CardCo::OnBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary || !GameMgr::InputRuns()) return;
  Selected();
  // Set even if Selected declined to start, so the drag steps must check for themselves that a
  // placement is under way.
  isDragging = true;
}

void CardCo::OnDrag(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary || !GameMgr::InputRuns()) return;
  CardOut();
}

void CardCo::OnEndDrag(engine::PointerEventData& e) {
  // InputRuns is not asked here: a drag released during a pause must still end, or isDragging
  // would stay set.
  if (e.button != engine::Input::Primary) return;
  CardEndDrag();
  isDragging = false;
}

LH_REGISTER_COMPONENT(CardCo);
