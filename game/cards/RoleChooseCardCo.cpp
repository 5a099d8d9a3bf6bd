/*
 * Shows one character in a selection grid and adds it to the hand on a primary click. The hand
 * lives in UIMgr: Selected appends the record and has the bar card generated, and CardColor reads
 * the hand back to tint this card. RoleCardCo::RemoveCard undoes the choice and calls CardColor
 * again on the player's grid. Set roleAbConf and isBan before calling Init.
 */
#include "game/cards/RoleChooseCardCo.h"

#include "engine/Image.h"
#include "engine/NumberText.h"
#include "game/cards/UIMgr.h"
#include "game/sim/ResMgr.h"

void RoleChooseCardCo::Fields(engine::FieldList<RoleChooseCardCo>& f) {
  f("Img", &RoleChooseCardCo::Img);
  f("roleAbConf", &RoleChooseCardCo::roleAbConf).Optional();
  f("banImg", &RoleChooseCardCo::banImg);
  f("nameText", &RoleChooseCardCo::nameText).Optional();
  f("costText", &RoleChooseCardCo::costText).Optional();
  f("costIcon", &RoleChooseCardCo::costIcon).Optional();
  f("isBan", &RoleChooseCardCo::isBan).Optional();
  f("canSelect", &RoleChooseCardCo::canSelect).Optional();
  f.Dumped("roleName", [](const RoleChooseCardCo& c) { return c.roleAbConf ? c.roleAbConf->roleName : ""; });
}

void RoleChooseCardCo::Init() {
  if (Img && roleAbConf) Img->sprite = roleAbConf->roleImg;
  if (nameText && roleAbConf) nameText->SetText(roleAbConf->roleName);
  // The first cost, as on the card bar; a character that costs nothing shows none.
  const std::shared_ptr<SimRes> cost =
      roleAbConf && !roleAbConf->resCostList.empty() ? roleAbConf->resCostList.front() : nullptr;
  // The text is cleared when there is no cost, so a card initialised again does not keep an old
  // amount.
  if (costText) costText->SetText(cost ? engine::NumberText(cost->resNum) : "");
  if (costIcon) {
    ResMgr* res = ResMgr::Instance.get();
    // The sprite is null without a cost, a ResMgr or an icon for the type, and the next line then
    // hides the whole icon object.
    costIcon->sprite = cost && res ? res->IconOf(cost->simResType) : nullptr;
    costIcon->gameObject().SetActive(costIcon->sprite != nullptr);
  }
  CardColor();
  // A ban only takes selection away. Init never grants it: an unbanned card keeps the canSelect it
  // was given, which is false by default.
  if (isBan) canSelect = false;
  if (banImg) banImg->SetActive(isBan);
}

void RoleChooseCardCo::Selected() {
  UIMgr* ui = UIMgr::Instance.get();
  if (!LH_CHECK(ui, "no UIMgr") || !roleAbConf) return;
  if (ui->HandHolds(roleAbConf->roleName)) return;
  // A full hand ignores the click; with one place left the card is still added.
  if (ui->roleAbConfList.size() >= UIMgr::kMaxHand) return;
  ui->roleAbConfList.push_back(roleAbConf);
  ui->GenRoleCard(roleAbConf, false);
  // Called after the push, so the check of the hand already finds this name.
  CardColor();
}

void RoleChooseCardCo::CardIn() {
  if (LH_CHECK(UIMgr::Instance, "no UIMgr")) UIMgr::Instance->SetRoleDetailCard(roleAbConf);
}

void RoleChooseCardCo::CardOut() {
  if (LH_CHECK(UIMgr::Instance, "no UIMgr")) UIMgr::Instance->roleDetailCardShow = false;
}

void RoleChooseCardCo::CardColor() {
  UIMgr* ui = UIMgr::Instance.get();
  bool chosen = ui && roleAbConf && ui->HandHolds(roleAbConf->roleName);
  if (auto* img = gameObject().GetComponent<engine::Image>())
    img->color = chosen ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
}

void RoleChooseCardCo::OnPointerClick(engine::PointerEventData& e) {
  // canSelect guards only the click; pressing a banned or preview card still shows its details
  // through OnPointerDown.
  if (e.button == engine::Input::Primary && canSelect) Selected();
}

void RoleChooseCardCo::OnPointerDown(engine::PointerEventData& e) {
  if (e.button == engine::Input::Primary) CardIn();
}

void RoleChooseCardCo::OnPointerUp(engine::PointerEventData& e) {
  if (e.button == engine::Input::Primary) CardOut();
}

LH_REGISTER_COMPONENT(RoleChooseCardCo);
