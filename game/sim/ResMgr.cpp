/*
 * Holds the settlement's stock and shows it to the player. `resList` has the real amounts, which
 * `Spend` and `Gain` change, and `resListTemp` has the amounts the bar displays, brought up to
 * date from it in `Update`. Pickups and tokens are spawned here from pooled templates, and a
 * landing pickup reports back through `Gain`.
 */
#include "game/sim/ResMgr.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/battle/EnemyMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/scene/SoundFx.h"
#include "game/sim/ResCo.h"
#include "game/sim/ResUICo.h"
#include "game/sim/ResStock.h"

void ResMgr::Fields(engine::FieldList<ResMgr>& f) {
  f("resList", &ResMgr::resList).Optional();
  f("resListTemp", &ResMgr::resListTemp).Optional();
  f("resCostGo", &ResMgr::resCostGo);
  f("resCostGoList", &ResMgr::resCostGoList);
  f("simResTypeConf", &ResMgr::simResTypeConf);
  f("resGo", &ResMgr::resGo);
  f("resUIGo", &ResMgr::resUIGo);
}

void ResMgr::Awake() {
  RegisterInstance(Instance, this);
  PickupSpawner::current = this;
}

void ResMgr::OnDestroy() {
  // Cleared only while it still points here, so a spawner that has since taken over stays in
  // place.
  if (PickupSpawner::current == this) PickupSpawner::current = nullptr;
}

void ResMgr::SpawnPickup(const std::shared_ptr<SimRes>& simRes, engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!resGo || !resGo->root) return;
  engine::GameObject* go = PoolMgr::Instance().GetObj(*resGo);
  if (!go) return;
  engine::GameObject* anchor = GameMgr::instance ? GameMgr::instance->tempGo.get() : nullptr;
  go->transform().SetParent(anchor ? &anchor->transform() : nullptr);
  go->transform().SetPosition(startPos);
  auto* res = go->GetComponent<ResCo>();
  if (!LH_CHECK(res, "a pickup template without ResCo")) {
    // Returned to the pool, so a failed spawn leaves no stray object in the scene.
    PoolMgr::Instance().Pushobj(go);
    return;
  }
  res->startPos = startPos;
  res->endPos = endPos;
  res->simRes = simRes;
  // Comes last, since the flight starts from the three fields set above.
  res->Init();
}

void ResMgr::SpawnToken(const std::shared_ptr<SimRes>& simRes, engine::Vec3 worldPos) {
  GameMgr* gm = GameMgr::instance.get();
  if (!gm || !resUIGo || !resUIGo->root || !gm->MainCamera) return;
  engine::Vec3 screen = gm->MainCamera->WorldToScreenPoint(worldPos);
  engine::GameObject* go = PoolMgr::Instance().GetObj(*resUIGo);
  if (!go) return;
  go->transform().SetParent(gm->tempUIGo ? &gm->tempUIGo->transform() : nullptr, true);
  if (auto* token = go->GetComponent<ResUICo>()) {
    token->simRes = simRes;
    token->Init();
  }
  // Takes x and y from the projected point and sets z to 0, so the camera's depth does not carry
  // over to the token.
  go->transform().SetPosition({screen.x, screen.y, 0});
  if (auto* rt = go->GetComponent<engine::RectTransform>()) {
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
  }
}

void ResMgr::Update() {
  // The first frame: the wave spawner has cloned the level by now (it starts first).
  if (!built_) {
    // Set before the attempt, so the setup runs once even if it fails.
    built_ = true;
    InitResList();
  }
  // Drawn before the step, so the first frame shows the starting amounts.
  UpdateSimRes();
  UpdateResList();
}

void ResMgr::InitResList() {
  EnemyMgr* em = EnemyMgr::Instance.get();
  if (!LH_CHECK(simResTypeConf && em, "no simResTypeConf or EnemyMgr") || !em->levelConf) return;
  resList = BuildResList(*simResTypeConf, em->levelConf->startSimRes);
  // The lists hold pointers to records. Sharing them would make the displayed amounts change
  // together with the real ones and leave nothing to step.
  resListTemp = CopyResList(resList);
}

void ResMgr::UpdateSimRes() {
  for (auto& slot : resCostGoList) {
    const SimRes* shown = FindRes(resListTemp, slot.simResType);
    // The test is for a record, not for an amount: a type at 0 keeps its slot, and one missing
    // from the list loses it.
    if (slot.resCostGo) slot.resCostGo->SetActive(shown != nullptr);
    if (shown && slot.resCostText) slot.resCostText->SetText(ResBarText(shown->resNum));
  }
}
void ResMgr::UpdateResList() { StepShownRes(resListTemp, resList); }

// The `::` reaches the free function; the bare name would find this one-parameter member. The
// answer rests on the real stock, not on the displayed amounts.
bool ResMgr::CanAfford(const SimResList& costs) const { return ::CanAfford(resList, costs); }
// Does not call `CanAfford` itself, so a caller that needs the check makes it first.
void ResMgr::Spend(const SimResList& costs) { SpendRes(resList, costs); }
void ResMgr::Gain(SimResType type, float amount) {
  GainRes(resList, type, amount);
  SoundFx::Play(resCostGo.get(), "resource");  // it lands in the bar
}
std::shared_ptr<engine::Sprite> ResMgr::IconOf(SimResType type) const { return ResIcon(simResTypeConf.get(), type); }

LH_REGISTER_COMPONENT(ResMgr);
