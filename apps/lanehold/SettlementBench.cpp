/*
 * Builds the settlement load that gets timed, in two stages that must run in order. The first
 * drives a script session through the menus until the pasture level is in play, which brings its
 * managers into being. The second reaches those managers through their singletons, lifts the
 * limits on stock and hiring, and presses the animal cards directly. Either stage throws when
 * something it needs is absent, so a timing is not taken over a half-filled settlement.
 */
#include "SettlementBench.h"

#include <stdexcept>

#include "engine/Script.h"
#include "engine/World.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/sim/AnimalCardCo.h"
#include "game/sim/AnimalMgr.h"
#include "game/sim/CanvasSimUI.h"
#include "game/sim/ResMgr.h"
#include "game/sim/SimBuildCo.h"
#include "game/sim/SimMgr.h"

namespace lanehold {

void StartSettlement(engine::ScriptSession& s) {
  // The steps follow the menus' own order: the level is selected before it is started, a character
  // is chosen before the battle starts, and the view is switched last.
  engine::Json steps = engine::Json::array({{{"load", "MainMenu"}},
                                            {{"frames", 40}},
                                            {{"selectLevel", kPastureLevel}},
                                            {{"frames", 30}},
                                            {{"startLevel", true}},
                                            {{"choose", "低阶史莱姆"}},
                                            {{"startBattle", true}},
                                            {{"click", "Canvas/ViewButton"}},
                                            {{"wait", 0.6}}});
  if (s.Run(steps) != 0) throw std::runtime_error("the pasture level did not start");
}

void FillSettlement(int workers, int animals) {
  SimMgr* sm = SimMgr::Instance.get();
  ResMgr* res = ResMgr::Instance.get();
  AnimalMgr* am = AnimalMgr::Instance.get();
  GameResMgr* cat = GameResMgr::Instance.get();
  if (!sm || !res || !am || !cat) throw std::runtime_error("the pasture level has no settlement managers");
  engine::World& world = *sm->gameObject().world();
  // Empty entries, unplaced buildings and ones without a SimBuildCo are passed over; the rest get
  // a million of each resource they return.
  for (auto& b : sm->buildList)
    if (auto* co = b && b->placedGo ? b->placedGo->GetComponent<SimBuildCo>() : nullptr)
      for (auto& y : co->simBuildConf->simBuild.simBuildReturnResList) y->resNum = 1e6f;
  // Stock and worker limit are both raised before the hiring loop, so that neither holds it back.
  for (auto type : {SimResType::黄金, SimResType::食物, SimResType::木头}) res->Gain(type, 1e6f);
  sm->workerNumMax = workers;
  sm->simRoleConf = cat->GetSimRoleConf("稻草工人");
  for (int i = 0; i < workers; ++i) sm->GenWorker();
  // This compares the whole list, so workers present beforehand count towards the total too.
  if (int(sm->workerList.size()) != workers) throw std::runtime_error("the busy settlement could not hire its workers");

  engine::GameObject* pasture = nullptr;
  for (auto& b : sm->buildList)
    if (b && b->buildType == SimBuildType::牧场) pasture = b->placedGo.get();
  CanvasSimUI* ui = CanvasSimUI::Find(world);
  if (!pasture || !ui || !ui->SimAnimalMgrUIGo) throw std::runtime_error("the pasture level has no pasture or animal panel");
  // Set before the cards are pressed, because Selected takes no argument that could name the
  // pasture.
  am->pastureNow = pasture;
  auto cards = ui->SimAnimalMgrUIGo->GetComponentsInChildren<AnimalCardCo>(true);
  if (cards.empty()) throw std::runtime_error("the animal panel has no animal cards");
  // The remainder deals the presses round the cards in turn: with two cards and 300 animals, each
  // is pressed 150 times. The check for an empty list above also keeps this from dividing by zero.
  for (int i = 0; i < animals; ++i) cards[std::size_t(i) % cards.size()]->Selected();
}

}  // namespace lanehold
