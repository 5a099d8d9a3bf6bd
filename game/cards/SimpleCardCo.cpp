/*
 * Puts a reward's picture and name on a card, skipping either target when it is not set, and
 * registers the content rule that ties the FightMgr.simpleCard template to this component.
 */
#include "game/cards/SimpleCardCo.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/frame/content/ContentRules.h"

namespace {
// The victory panel fills each reward card it clones through its SimpleCardCo.
const bool rewardCardShape = ContentRules::RequireComponent<SimpleCardCo>("FightMgr.simpleCard");
}  // namespace

void SimpleCardCo::Fields(engine::FieldList<SimpleCardCo>& f) {
  f("Img", &SimpleCardCo::Img);
  f("nameText", &SimpleCardCo::nameText);
  f("cardType", &SimpleCardCo::cardType).Optional();
}

void SimpleCardCo::ShowReward(const std::shared_ptr<engine::Sprite>& img, const std::string& text) {
  if (Img) Img->sprite = img;
  if (nameText) nameText->SetText(text);
}

LH_REGISTER_COMPONENT(SimpleCardCo);
