#include "game/cards/SimpleCardCo.h"

void SimpleCardCo::Fields(engine::FieldList<SimpleCardCo>& f) { f("cardType", &SimpleCardCo::cardType).Optional(); }

LH_REGISTER_COMPONENT(SimpleCardCo);
