/*
 * Puts a building's picture and costs on a card and turns the steps CardCo calls into requests to
 * SimBuildMgr. A drag hands over the configuration and the card in Selected, then ends in GenBuild
 * or CancelPlace, depending on the manager's canBuild. The pointer and drag-start steps do nothing
 * outside the settlement mode.
 */
#include "game/cards/BuildCardCo.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/cards/UIMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/sim/AmountEntries.h"
#include "game/sim/SimBuildMgr.h"
#include "game/sim/SimMgr.h"

namespace {
// The build bar's card takes the pointer on its root image and fades in; its cost entries are
// found by name.
const bool buildCardShape = [] {
  // The constant exists so that these requirements are registered during static initialisation,
  // before any card is made.
  ContentRules::RequireComponent<BuildCardCo>("SimMgr.buildCard");
  ContentRules::RequireComponent<engine::Image>("SimMgr.buildCard");
  ContentRules::RequireComponent<engine::CanvasGroup>("SimMgr.buildCard");
  ContentRules::RequireComponent<engine::Image>("BuildCardCo.ResNumGo", "图标");
  return ContentRules::RequireComponent<engine::Text>("BuildCardCo.ResNumGo", "花费数值");
}();

bool BuildCardInSettlement() {
  GameMgr* gm = GameMgr::instance.get();
  return gm && gm->gameMode == GameMode::Sim模拟;
}
}  // namespace

void BuildCardCo::Fields(engine::FieldList<BuildCardCo>& f) {
  f("simBuildConf", &BuildCardCo::simBuildConf).Optional();
  f("BuildAbGo", &BuildCardCo::BuildAbGo);
  f("ResNumGo", &BuildCardCo::ResNumGo);
  f.Dumped("buildName", [](const BuildCardCo& c) { return c.simBuildConf ? c.simBuildConf->simBuild.buildName : ""; });
}

void BuildCardCo::InitData() {
  if (!simBuildConf) return;
  simBuildConf = engine::Instantiate(simBuildConf);
  if (roleImg) roleImg->sprite = simBuildConf->buildImg;
  // Without BuildAbGo, the card's own object is the parent passed for the cost entries.
  ShowAmountEntries(resCostGoList, simBuildConf->resCostList, BuildAbGo ? BuildAbGo.get() : &gameObject(), ResNumGo);
}

bool BuildCardCo::JudgeCanPlace() {
  SimBuildMgr* bm = SimBuildMgr::Instance.get();
  return bm && simBuildConf && bm->JudgeCanPlace(*simBuildConf) && cd <= 0;
}

void BuildCardCo::CalCD() {
  if (!LH_CHECK(CDMask, "a building card without CDMask")) return;
  CDMask->SetActive(true);
  // Zero still counts, so cd ends just below it and then rests: 0.01 less a frame of 0.02 leaves
  // -0.01, which JudgeCanPlace accepts. With cardCD 5 and cd 2 left, the fill is 0.4; a cardCD of
  // 0 gives 0 instead of a division by zero.
  if (cd >= 0) {
    cd -= engine::Time::deltaTime;
    if (auto* img = CDMask->GetComponent<engine::Image>())
      img->fillAmount = simBuildConf && simBuildConf->cardCD != 0 ? cd / simBuildConf->cardCD : 0;
  }
}

void BuildCardCo::CardIn() {
  SimMgr* sm = SimMgr::Instance.get();
  if (!BuildCardInSettlement() || !sm) return;
  sm->SetBuildDetailCard(simBuildConf);
  if (UIMgr* ui = UIMgr::Instance.get()) ui->roleDetailCardShow = false;
  sm->simRoleDetailCardShow = false;
}

void BuildCardCo::CardOut() {
  if (SimMgr* sm = SimMgr::Instance.get(); sm && BuildCardInSettlement()) sm->buildDetailCardShow = false;
}

void BuildCardCo::Selected() {
  SimBuildMgr* bm = SimBuildMgr::Instance.get();
  // canPlace is the answer from CardCo's latest Update, not a new check.
  if (!BuildCardInSettlement() || !canPlace || !bm) return;
  bm->_buildConf = simBuildConf;
  bm->_buildCard = &gameObject();
  bm->StartBuild();
}

void BuildCardCo::CardEndDrag() {
  SimBuildMgr* bm = SimBuildMgr::Instance.get();
  // CardCo calls this at the end of a primary drag even when Selected returned early, so a release
  // with no building under way must do nothing.
  if (!BuildCardInSettlement() || !bm || !bm->isbuilding) return;
  if (bm->canBuild) {
    bm->GenBuild();
  } else {
    bm->CancelPlace();
    CardOut();
  }
}

void BuildCardCo::OnDragVoid() {
  SimBuildMgr* bm = SimBuildMgr::Instance.get();
  if (bm && bm->isbuilding && engine::Input::GetMouseButtonDown(engine::Input::Secondary)) bm->CancelPlace();
}

LH_REGISTER_COMPONENT(BuildCardCo);
