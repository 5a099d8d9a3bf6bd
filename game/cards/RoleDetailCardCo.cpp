#include "game/cards/RoleDetailCardCo.h"

void RoleDetailCardCo::Fields(engine::FieldList<RoleDetailCardCo>& f) {
  f("roleAbConf", &RoleDetailCardCo::roleAbConf).Optional();
}

void RoleDetailCardCo::SetData() {}

LH_REGISTER_COMPONENT(RoleDetailCardCo);
