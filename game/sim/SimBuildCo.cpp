/*
 * Keeps a building's configuration, cells and record together from placing until it is used up.
 * Carryed hands out the building's own yield record, so what a taker changes in it is what Update
 * later tests for exhaustion. When that or a `buildHp` of 0 ends the building, Remove undoes the
 * placement. Derived kinds only override the hooks for placing and clicking.
 */
#include "game/sim/SimBuildCo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/sim/AnimalMgr.h"
#include "game/sim/CanvasSimUI.h"
#include "game/sim/SimMgr.h"

void SimBuildCo::Fields(engine::FieldList<SimBuildCo>& f) {
  f("simBuildConf", &SimBuildCo::simBuildConf).Optional();
  f("simBuild", &SimBuildCo::simBuild).Optional();
  f("simGridList", &SimBuildCo::simGridList).Optional();
  f("isPlaced", &SimBuildCo::isPlaced).Optional();
}

void SimBuildCo::OwnConf() {
  // The flag keeps Start from copying again after InitBuild or GenBuild has supplied an own copy;
  // a second copy would part `simBuildConf` from the one the placed record was built from.
  if (owned_) return;
  owned_ = true;
  simBuildConf = engine::Instantiate(simBuildConf);
}

void SimBuildCo::TakeOwnConf(std::shared_ptr<SimBuildConf> conf) {
  owned_ = true;
  simBuildConf = std::move(conf);
}

void SimBuildCo::Start() { OwnConf(); }

SimResList SimBuildCo::Carryed() {
  SimResList left;
  if (simBuildConf)
    for (auto& r : simBuildConf->simBuild.simBuildReturnResList)
      if (r && r->resNum != 0) left.push_back(r);
  if (left.empty()) return {};
  return {left[engine::Random::Range(0, int(left.size()))]};
}

void SimBuildCo::Update() {
  if (!isPlaced || !simBuild) return;
  bool exhausted = false;
  if (simBuild->isAsset && simBuildConf) {
    auto& yields = simBuildConf->simBuild.simBuildReturnResList;
    // Yields of 0 and 3 keep the deposit, 0 and 0 end it. An empty list also counts as exhausted,
    // since none_of is true for it.
    exhausted = std::none_of(yields.begin(), yields.end(), [](auto& r) { return r && r->resNum != 0; });
  }
  if (exhausted || simBuild->buildHp <= 0) Remove();
}

void SimBuildCo::Remove() {
  for (auto& cell : simGridList)
    if (cell) cell->haveBuild = false;
  simGridList.clear();
  if (SimMgr* sm = SimMgr::Instance.get()) {
    auto& list = sm->buildList;
    // Compares shared pointers, not contents, so another building of the same kind keeps its
    // record.
    list.erase(std::remove(list.begin(), list.end(), simBuild), list.end());
  }
  isPlaced = false;
  PoolMgr::Instance().Pushobj(&gameObject());
}

void 主城::OnClick() {
  CanvasSimUI* ui = CanvasSimUI::Find(*gameObject().world());
  if (ui && ui->SimMgrUIGo) ui->OpenCloseUI(ui->SimMgrUIGo.get());
}

void 住房::GenStart() {
  // A `buildHp` of 4.7 adds 4. The record must already be set, which is why Register creates it
  // before calling this.
  if (SimMgr* sm = SimMgr::Instance.get(); sm && simBuild) sm->workerNumMax += int(std::trunc(simBuild->buildHp));
}

void 牧场::OnClick() {
  CanvasSimUI* ui = CanvasSimUI::Find(*gameObject().world());
  if (ui && ui->SimAnimalMgrUIGo) ui->OpenCloseUI(ui->SimAnimalMgrUIGo.get());
  // Runs on either click, whether the panel was just opened or closed.
  if (AnimalMgr* am = AnimalMgr::Instance.get()) am->pastureNow = &gameObject();
}

LH_REGISTER_COMPONENT(SimBuildCo);
LH_REGISTER_COMPONENT(主城);
LH_REGISTER_COMPONENT(住房);
LH_REGISTER_COMPONENT(牧场);
