#include "game/cards/CardCo.h"

void CardCo::Fields(engine::FieldList<CardCo>& f) {
  f("resCostGoList", &CardCo::resCostGoList).Optional();
  f("mask", &CardCo::mask).Optional();
  f("CDMask", &CardCo::CDMask).Optional();
  f("canPlace", &CardCo::canPlace).Optional();
  f("initPos", &CardCo::initPos).Optional();
  f("cd", &CardCo::cd).Optional();
  f("isDragging", &CardCo::isDragging).Optional();
}

void CardCo::Start() {}
void CardCo::Update() {}
void CardCo::PointerClick() {}
void CardCo::BeginDrag() {}
void CardCo::Drag() {}
void CardCo::EndDrag() {}

LH_REGISTER_COMPONENT(CardCo);
