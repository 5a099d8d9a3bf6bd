/*
 * Fills a bar card with its character's picture and costs, counts down its cooldown and turns a
 * drag into a placement by FightMgr. Selected hands the record and this game object to FightMgr
 * and starts the placement; OnDragVoid can cancel it midway, and CardEndDrag finishes it by
 * placing or cancelling. The cooldown cd links the parts: OnPlaced sets it, CalCD lowers it, and
 * JudgeCanPlace and RefusalText read it. InitData does nothing until roleAbConf is set.
 */
#include "game/cards/RoleCardCo.h"

#include <algorithm>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenShortcuts.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/battle/FightMgr.h"
#include "game/cards/RoleChooseCardCo.h"
#include "game/cards/UIMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/frame/GameMgr.h"
#include "game/frame/scene/SoundFx.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"
#include "game/sim/SimMgr.h"

namespace {
// The card bar's card takes the pointer on its root image and fades in; its cost entries are
// found by name.
const bool cardShape = [] {
  // These rules are registered during static initialisation; the constant exists only to run them.
  ContentRules::RequireComponent<RoleCardCo>("UIMgr.roleCard");
  ContentRules::RequireComponent<engine::Image>("UIMgr.roleCard");
  ContentRules::RequireComponent<engine::CanvasGroup>("UIMgr.roleCard");
  ContentRules::RequireComponent<engine::Image>("RoleCardCo.ResNumGo", "图标");
  ContentRules::RequireComponent<engine::Text>("RoleCardCo.ResNumGo", "花费数值");
  ContentRules::RequireComponent<RoleChooseCardCo>("UIMgr.chooseCard");
  return ContentRules::RequireComponent<engine::Image>("UIMgr.chooseCard");
}();
}  // namespace

void RoleCardCo::Fields(engine::FieldList<RoleCardCo>& f) {
  f("roleAbConf", &RoleCardCo::roleAbConf).Optional();
  f("cantUnSelect", &RoleCardCo::cantUnSelect).Optional();
  f("RoleAbGo", &RoleCardCo::RoleAbGo);
  f("ResNumGo", &RoleCardCo::ResNumGo);
  f.Dumped("roleName", [](const RoleCardCo& c) { return c.roleAbConf ? c.roleAbConf->roleName : ""; });
}

/// The amount of the first cost of `type`.
static float FirstCostOf(const SimResList& costs, SimResType type) {
  for (auto& c : costs)
    if (c && c->simResType == type) return c->resNum;
  return 0;
}

void RoleCardCo::InitData() {
  if (!roleAbConf) return;
  if (roleImg) roleImg->sprite = roleAbConf->roleImg;
  // Entries from an earlier call are hidden and kept, so a repeated InitData shows just the types
  // the current record costs and creates no second entry for a type.
  for (auto& e : resCostGoList)
    if (e.resCostGo) e.resCostGo->SetActive(false);
  const SimResList& costs = roleAbConf->resCostList;
  for (auto& c : costs) {
    if (!c) continue;
    // The amount is looked up by type instead of read from c, so a type listed twice shows its
    // first amount on both passes: costs of 50 and then 30 of one type give a single entry reading
    // 50.
    std::string amount = engine::NumberText(FirstCostOf(costs, c->simResType));
    auto entry = std::find_if(resCostGoList.begin(), resCostGoList.end(),
                              [&](const RoleCardResCostGo& e) { return e.simResType == c->simResType; });
    if (entry != resCostGoList.end()) {
      if (entry->resCostGo) entry->resCostGo->SetActive(true);
      if (entry->resCostText) entry->resCostText->SetText(amount);
      continue;
    }
    if (!ResNumGo || !ResNumGo->root) continue;
    // Without RoleAbGo the new entry hangs directly under the card.
    engine::GameObject* go = gameObject().world()->Instantiate(*ResNumGo, RoleAbGo ? RoleAbGo.get() : &gameObject());
    go->transform().SetLocalScale({1, 1, 1});
    engine::Transform* label = go->transform().Find("花费数值");
    engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    // The entry is recorded even when its label is missing, so the next cost of this type finds it
    // instead of creating another.
    resCostGoList.emplace_back(c->simResType, go, text);
    if (text) text->SetText(amount);
    // A type missing from the resource table keeps the template's own icon.
    if (engine::Transform* icon = go->transform().Find("图标"))
      if (auto* img = icon->gameObject().GetComponent<engine::Image>())
        if (ResMgr* rm = ResMgr::Instance.get())
          if (auto sprite = rm->IconOf(c->simResType)) img->sprite = sprite;
  }
}

bool RoleCardCo::JudgeCanPlace() {
  // The test is cd <= 0 and not cd == 0, because CalCD usually leaves a finished cooldown slightly
  // below zero.
  FightMgr* fm = FightMgr::Instance.get();
  return fm && roleAbConf && fm->JudgeCanPlace(*roleAbConf) && cd <= 0;
}

void RoleCardCo::CalCD() {
  if (!CDMask) return;  // without a cooldown overlay the card never counts down
  CDMask->SetActive(true);
  // A cd of exactly 0 still enters this block once and drops below zero; later frames then skip
  // it.
  if (cd >= 0) {
    // Remembered before the subtraction so that Ready runs once, on the frame that crosses zero.
    // With cd 0.01 and a frame of 0.016, cooling is true, cd becomes -0.006 and the card flashes.
    // A card that starts at 0 has cooling false and does not flash.
    const bool cooling = cd > 0;
    cd -= engine::Time::deltaTime;
    // The overlay shows the share of the cooldown still left: 2.5 seconds of a cardCD of 10 fill
    // 0.25 of it. A cardCD of 0 gives 0 and avoids the division.
    if (auto* img = CDMask->GetComponent<engine::Image>())
      img->fillAmount = roleAbConf && roleAbConf->cardCD != 0 ? cd / roleAbConf->cardCD : 0;
    if (cooling && cd <= 0) Ready();
  }
}

void RoleCardCo::Ready() {
  SoundFx::Play(&gameObject(), "ready");
  // One flash: the card swells a little and settles back.
  engine::Sequence flash = engine::Tweens::NewSequence();
  // Each half takes 0.15 seconds: up to 1.15 times the size, then back to 1.
  flash.Append(engine::Tweens::Scale(transform(), kReadyScale, kReadyFlashSeconds / 2))
      .Append(engine::Tweens::Scale(transform(), 1.f, kReadyFlashSeconds / 2));
  flash.SetTarget(&gameObject());
}

std::string RoleCardCo::RefusalText() const {
  // A running cooldown is named before a shortage, so a card that has both reports only the
  // cooldown.
  if (cd > 0) return "冷却中";
  ResMgr* res = ResMgr::Instance.get();
  if (!res || !roleAbConf) return {};
  auto shortOf = FirstShortRes(res->resList, roleAbConf->resCostList);
  // An empty text means neither reason applies; Refuse then plays its sound without a warning.
  return shortOf ? engine::EnumName(*shortOf) + "不足" : std::string();
}

void RoleCardCo::Refuse(const std::string& why) {
  SoundFx::Play(&gameObject(), "refuse");
  if (GameMgr* game = GameMgr::instance.get(); game && !why.empty()) game->ShowWarning(why);
}

void RoleCardCo::OnPlaced(float cooldown) {
  // From here JudgeCanPlace refuses the card until CalCD has used the time up.
  cd = cooldown;
  SoundFx::Play(&gameObject(), "place");
}

void RoleCardCo::CardIn() {
  if (LH_CHECK(UIMgr::Instance, "no UIMgr")) UIMgr::Instance->SetRoleDetailCard(roleAbConf);
  // The two flags of the other detail cards are cleared so that this card's details take their
  // place.
  if (SimMgr* sm = SimMgr::Instance.get()) {
    sm->buildDetailCardShow = false;
    sm->simRoleDetailCardShow = false;
  }
}

void RoleCardCo::CardOut() {
  if (LH_CHECK(UIMgr::Instance, "no UIMgr")) UIMgr::Instance->roleDetailCardShow = false;
}

void RoleCardCo::Selected() {
  // canPlace is the stored judgement, not a fresh call of JudgeCanPlace.
  if (!canPlace) {
    Refuse(RefusalText());
    return;
  }
  FightMgr* fm = FightMgr::Instance.get();
  if (!LH_CHECK(fm, "no FightMgr")) return;
  // The record and the card must be in FightMgr before StartPlaceRole, which takes only the flag:
  // false for a bar card, true from RoleDropCardCo.
  fm->_roleAbConf = roleAbConf;
  fm->_roleCard.Reset(&gameObject());
  fm->StartPlaceRole(false);
  // isPlacing is read after the call, so the pick sound is heard only when a placement is really
  // under way.
  if (fm->isPlacing) SoundFx::Play(&gameObject(), "pick");
}

void RoleCardCo::CardEndDrag() {
  FightMgr* fm = FightMgr::Instance.get();
  // With no placement under way, after a refused Selected or a cancel in OnDragVoid, the release
  // has nothing to finish.
  if (!LH_CHECK(fm, "no FightMgr") || !fm->isPlacing) return;
  if (fm->canPlace) {
    fm->PlaceRole();
  } else {
    // Let go over lit cells that refuse it; a drop beside the grid just puts the card back.
    const bool overCells = !fm->gridList.empty();
    fm->CancelPlace();
    CardOut();
    if (overCells) Refuse("这里不能放");
  }
}

void RoleCardCo::OnDragVoid() {
  // Only a placement in progress is cancelled: the battle manager still knows the last unit it
  // placed, and a drag of an unplayable card must not remove that unit.
  FightMgr* fm = FightMgr::Instance.get();
  if (fm && fm->isPlacing && engine::Input::GetMouseButtonDown(engine::Input::Secondary)) fm->CancelPlace();
}

void RoleCardCo::RemoveCard() {
  UIMgr* ui = UIMgr::Instance.get();
  if (cantUnSelect || !LH_CHECK(ui, "no UIMgr") || !roleAbConf) return;
  auto& hand = ui->roleAbConfList;
  // The hand is searched by name and not by pointer, so another record object with the same name
  // also matches.
  auto it = std::find_if(hand.begin(), hand.end(), [&](auto& c) { return c && c->roleName == roleAbConf->roleName; });
  if (it == hand.end()) return;
  CardOut();
  // The erase must come before the recolouring: CardColor asks whether the hand holds the name,
  // and the grid card would otherwise stay green.
  hand.erase(it);
  if (ui->CardGridGo)
    for (auto& child : ui->CardGridGo->children())
      if (auto* card = child->GetComponent<RoleChooseCardCo>()) card->CardColor();
  ui->RemoveRoleCard(roleAbConf);
}

LH_REGISTER_COMPONENT(RoleCardCo);
