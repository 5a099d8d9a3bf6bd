#include "game/cards/SimpleCardCo.h"

#include "engine/Image.h"
#include "engine/Text.h"

void SimpleCardCo::Fields(engine::FieldList<SimpleCardCo>& f) {
  f("Img", &SimpleCardCo::Img);
  f("nameText", &SimpleCardCo::nameText);
  f("cardType", &SimpleCardCo::cardType).Optional();
}

LH_REGISTER_COMPONENT(SimpleCardCo);
