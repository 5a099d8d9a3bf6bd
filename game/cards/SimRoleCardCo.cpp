/*
 * Turns pointer events on a worker card into calls on the settlement manager. Entering hands the
 * card's configuration to the worker detail card, and leaving clears that card's show flag. A
 * primary click runs the hire check, stores the choice on SimMgr and opens a yes/no dialog whose
 * yes runs GenWorker. The configuration has to be set before Start, which is where the name and
 * picture are written.
 */
#include "game/cards/SimRoleCardCo.h"

#include "engine/Input.h"
#include "game/frame/GameMgr.h"
#include "game/frame/scene/CanvasSetting.h"
#include "game/sim/SimMgr.h"
#include "game/cards/UIMgr.h"

void SimRoleCardCo::Fields(engine::FieldList<SimRoleCardCo>& f) {
  f("simRoleConf", &SimRoleCardCo::simRoleConf).Optional();
  f("roleText", &SimRoleCardCo::roleText);
  f("roleImg", &SimRoleCardCo::roleImg);
  f("isDragging", &SimRoleCardCo::isDragging).Optional();
  f.Dumped("roleName", [](const SimRoleCardCo& c) { return c.simRoleConf ? c.simRoleConf->simRoleAb.roleName : ""; });
}

void SimRoleCardCo::Start() {
  if (!simRoleConf) return;
  if (roleText) roleText->SetText(simRoleConf->simRoleAb.roleName);
  if (roleImg) roleImg->sprite = simRoleConf->simRoleAb.roleImg;
}

namespace {
bool RoleCardInSettlement() {
  GameMgr* gm = GameMgr::instance.get();
  return gm && gm->gameMode == GameMode::Sim模拟;
}
}  // namespace

void SimRoleCardCo::CardIn() {
  SimMgr* sm = SimMgr::Instance.get();
  if (!RoleCardInSettlement() || !sm) return;
  sm->SetSimRoleDetailCard(simRoleConf);
  // Clears the show flags of the building and character detail cards, so neither stays requested
  // beside the worker's.
  sm->buildDetailCardShow = false;
  if (UIMgr* ui = UIMgr::Instance.get()) ui->roleDetailCardShow = false;
}

void SimRoleCardCo::CardOut() {
  if (SimMgr* sm = SimMgr::Instance.get(); sm && RoleCardInSettlement()) sm->simRoleDetailCardShow = false;
}

void SimRoleCardCo::Selected() {
  SimMgr* sm = SimMgr::Instance.get();
  if (!GameMgr::InputRuns() || !sm || !simRoleConf || !sm->JudgeGenWorker(*simRoleConf)) return;
  // GenWorker takes no argument, so the choice is left on the manager before the dialog opens.
  sm->simRoleConf = simRoleConf;
  // The answer comes later, so the callback tests this reference again before it uses the manager.
  engine::Ref<SimMgr> hub = sm;
  if (CanvasSetting* dialogs = CanvasSetting::Instance.get())
    dialogs->OpenChooseUI("是否购买" + simRoleConf->simRoleAb.roleName, [hub] { if (hub) hub->GenWorker(); }, true);
}

void SimRoleCardCo::OnPointerEnter(engine::PointerEventData&) { CardIn(); }
void SimRoleCardCo::OnPointerExit(engine::PointerEventData&) { CardOut(); }

void SimRoleCardCo::OnPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::Input::Primary || !GameMgr::InputRuns()) return;
  Selected();
  isDragging = true;
}

void SimRoleCardCo::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

LH_REGISTER_COMPONENT(SimRoleCardCo);
