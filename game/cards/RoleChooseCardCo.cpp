#include "game/cards/RoleChooseCardCo.h"

void RoleChooseCardCo::Fields(engine::FieldList<RoleChooseCardCo>& f) {
  f("roleAbConf", &RoleChooseCardCo::roleAbConf).Optional();
  f("banImg", &RoleChooseCardCo::banImg).Optional();
  f("isBan", &RoleChooseCardCo::isBan).Optional();
  f("canSelect", &RoleChooseCardCo::canSelect).Optional();
}

void RoleChooseCardCo::Init() {}
void RoleChooseCardCo::Selected() {}
void RoleChooseCardCo::CardIn() {}
void RoleChooseCardCo::CardOut() {}
void RoleChooseCardCo::CardColor() {}

LH_REGISTER_COMPONENT(RoleChooseCardCo);
