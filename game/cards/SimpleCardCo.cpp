#include "game/cards/SimpleCardCo.h"

#include "engine/Image.h"
#include "engine/Text.h"

void SimpleCardCo::Fields(engine::FieldList<SimpleCardCo>& f) {
  f("Img", &SimpleCardCo::Img);
  f("nameText", &SimpleCardCo::nameText);
  f("cardType", &SimpleCardCo::cardType).Optional();
}

void SimpleCardCo::ShowReward(const std::shared_ptr<engine::Sprite>& img, const std::string& text) {
  if (Img) Img->sprite = img;
  if (nameText) nameText->text = text;
}

LH_REGISTER_COMPONENT(SimpleCardCo);
