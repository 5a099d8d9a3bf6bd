/*
 * Shows the settlement's canvas according to the camera and answers its buttons. `Update` sets the
 * visibility each frame, while `Building` and `ChangeBuildWorkUI` are also registered by name.
 */
#include "game/sim/CanvasSimUI.h"

#include "engine/CanvasGroup.h"
#include "game/frame/scene/CameraMgr.h"
#include "game/sim/SimBuildMgr.h"

void CanvasSimUI::Fields(engine::FieldList<CanvasSimUI>& f) {
  f("SimMgrUIGo", &CanvasSimUI::SimMgrUIGo);
  f("SimAnimalMgrUIGo", &CanvasSimUI::SimAnimalMgrUIGo);
  f("BuyRoleUIGo", &CanvasSimUI::BuyRoleUIGo);
  f("BuyBuildUIGo", &CanvasSimUI::BuyBuildUIGo);
}

void CanvasSimUI::Methods(engine::MethodList<CanvasSimUI>& m) {
  m("Building", &CanvasSimUI::Building);
  m("ChangeBuildWorkUI", &CanvasSimUI::ChangeBuildWorkUI);
}

CanvasSimUI* CanvasSimUI::Find(const engine::World& world) {
  engine::GameObject* go = world.Find(kObjectName);
  return go ? go->GetComponent<CanvasSimUI>() : nullptr;
}

void CanvasSimUI::Update() {
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  CameraMgr* cam = CameraMgr::instance.get();
  if (!group || !cam) return;
  // Hiding works through alpha and leaves the object active, which `Find` relies on. Raycasts go
  // off too, or the invisible canvas could still catch clicks meant for the battle.
  bool shown = !cam->battleView();
  group->alpha = shown ? 1.f : 0.f;
  group->SetBlocksRaycasts(shown);
}

void CanvasSimUI::Building() {
  // Without a building kind handed over beforehand, the call does nothing.
  if (SimBuildMgr* bm = SimBuildMgr::Instance.get(); bm && bm->_buildConf) bm->StartBuild();
}

void CanvasSimUI::ChangeBuildWorkUI(int i) {
  if (i != 0 && i != 1) return;
  if (BuyRoleUIGo) BuyRoleUIGo->SetActive(i == 0);
  if (BuyBuildUIGo) BuyBuildUIGo->SetActive(i == 1);
}

LH_REGISTER_COMPONENT(CanvasSimUI);
