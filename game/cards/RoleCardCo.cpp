#include "game/cards/RoleCardCo.h"

void RoleCardCo::Fields(engine::FieldList<RoleCardCo>& f) {
  f("roleAbConf", &RoleCardCo::roleAbConf).Optional();
  f("cantUnSelect", &RoleCardCo::cantUnSelect).Optional();
  f("RoleAbGo", &RoleCardCo::RoleAbGo).Optional();
  f("ResNumGo", &RoleCardCo::ResNumGo).Optional();
}

void RoleCardCo::InitData() {}
bool RoleCardCo::JudgeCanPlace() { return false; }
void RoleCardCo::CalCD() {}
void RoleCardCo::CardIn() {}
void RoleCardCo::CardOut() {}
void RoleCardCo::Selected() {}
void RoleCardCo::RemoveCard() {}
void RoleCardCo::CardEndDrag() {}
void RoleCardCo::OnDragVoid() {}

LH_REGISTER_COMPONENT(RoleCardCo);
