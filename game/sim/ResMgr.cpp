#include "game/sim/ResMgr.h"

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

void ResMgr::Awake() { Instance.Reset(this); }

void ResMgr::OnDestroy() {
  if (Instance.get() == this) Instance.Reset();
}

void ResMgr::Update() {}
void ResMgr::InitResList() {}
void ResMgr::UpdateSimRes() {}
void ResMgr::UpdateResList() { StepShownRes(resListTemp, resList); }

bool ResMgr::CanAfford(const SimResList& costs) const { return ::CanAfford(resList, costs); }
void ResMgr::Spend(const SimResList& costs) { SpendRes(resList, costs); }
void ResMgr::Gain(SimResType type, float amount) { GainRes(resList, type, amount); }
std::shared_ptr<engine::Sprite> ResMgr::IconOf(SimResType type) const { return ResIcon(simResTypeConf.get(), type); }

LH_REGISTER_COMPONENT(ResMgr);
