// Scripted steps of the settlement. Each acts through the pointer on the real controls: it finds
// the card, button or building on screen and clicks or drags it.
//   {"build": {"name": buildName, "cell": [column, row], "cancel": false, "frames": 8}}
//                  opens the settlement panel's building page if needed and drags that building card of the build bar to the settlement cell; with cancel
//                  the secondary button is pressed before the release
//   {"hire": roleName}
//                  opens the settlement panel (a click on the main building) and its worker page
//                  if needed, clicks that worker card and, when the yes/no dialog opens, its yes
//   {"job": {"worker": index, "work": "挖矿", "on": true}}
//                  clicks that job button of the worker's panel unless it already is in that state
//   {"animal": {"pasture": index, "name": animalName}}
//                  opens the animal panel of that pasture (in order of placement) if needed and
//                  clicks that animal's card
#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "game/cards/BuildCardCo.h"
#include "game/cards/SimRoleCardCo.h"
#include "game/frame/scene/CanvasSetting.h"
#include "game/sim/AnimalCardCo.h"
#include "game/sim/AnimalMgr.h"
#include "game/sim/CanvasSimUI.h"
#include "game/sim/Footprint.h"
#include "game/sim/SimGridMgr.h"
#include "game/sim/SimMgr.h"
#include "game/sim/SimRoleWorkButtonCo.h"
#include "game/sim/SimRoleWorkCo.h"

// and the named targets of points:
//   {"buildCard": buildName}   that building card in the build bar
//   {"simCell": [column, row]} the settlement cell's world position, as build aims at it
// A named namespace: batched compiles put this file in one translation unit with other step files.
namespace simsteps {

using engine::StepError;

SimMgr& Hub() {
  SimMgr* sm = SimMgr::Instance.get();
  if (!sm || !sm->gameObject().activeInHierarchy()) throw StepError("no settlement in this level");
  return *sm;
}

CanvasSimUI& SimCanvas(engine::ScriptSession& s) {
  CanvasSimUI* ui = CanvasSimUI::Find(s.world);
  if (!ui) throw StepError("no settlement canvas (Canvas_Sim_UI) in the scene");
  auto* group = ui->gameObject().GetComponent<engine::CanvasGroup>();
  if (group && (!group->blocksRaycasts() || group->alpha <= 0)) throw StepError("the settlement is not in view");
  return *ui;
}

std::string TextOf(const engine::Json& v, const char* what) {
  if (!v.is_string()) throw StepError(std::string(what) + " takes a name");
  return v.get<std::string>();
}

engine::Vec2 OnScreen(engine::GameObject& go) {
  if (!go.activeInHierarchy()) throw StepError("\"" + go.Path() + "\" is not on screen");
  if (engine::ScriptHooks::objectScreenPoint)
    if (auto p = engine::ScriptHooks::objectScreenPoint(go)) return *p;
  throw StepError("\"" + go.Path() + "\" has no place on screen");
}

engine::Vec2 WorldPoint(engine::ScriptSession& s, engine::Vec3 p) { return s.ScreenPointOf(engine::Json::array({p.x, p.y})); }

/// The button under `root` whose click calls `method` with the int `arg`.
engine::GameObject* ButtonCalling(engine::GameObject* root, const std::string& method, int arg) {
  if (!root) return nullptr;
  for (auto* b : root->GetComponentsInChildren<engine::Button>())
    for (auto& call : b->onClick.calls)
      if (call.method == method && call.intArg == arg) return &b->gameObject();
  return nullptr;
}

engine::Vec3 CellPos(const engine::Json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw StepError("a cell is [column, row]");
  auto index = [](const engine::Json& n) {
    double d = n.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 10000) throw StepError("a cell's column and row lie between -10000 and 10000");
    return float(d);
  };
  SimGridMgr* grid = SimGridMgr::instance.get();
  if (!grid) throw StepError("no settlement grid in the scene");
  engine::Vec2 at{index(v[0]), index(v[1])};
  if (auto cell = grid->GetGridByGridPos(at)) return cell->pos;
  auto origin = grid->GetGridByGridPos({0, 0});
  if (!origin) throw StepError("the settlement grid has no cell (0, 0) to step off it");
  return origin->pos + engine::Vec3{kSimCellSpacing * at.x, kSimCellSpacing * at.y, 0};
}

engine::GameObject& BuildCard(const std::string& name) {
  SimMgr& hub = Hub();
  if (hub.buildCardGrid)
    for (auto& child : hub.buildCardGrid->children()) {
      auto* c = child->GetComponent<BuildCardCo>();
      if (c && c->simBuildConf && c->simBuildConf->simBuild.buildName == name && !child->destroyPending()) return *child;
    }
  throw StepError("no building card of \"" + name + "\" in the build bar");
}

/// Opens the settlement panel by clicking the main building, then the page `page` by its tab.
void OpenPage(engine::ScriptSession& s, int page) {
  CanvasSimUI& ui = SimCanvas(s);
  if (!ui.SimMgrUIGo) throw StepError("the settlement canvas has no settlement panel");
  if (!ui.SimMgrUIGo->activeSelf()) {
    engine::GameObject* hall = Hub().MainBuilding();
    if (!hall) throw StepError("the settlement has no main building to open its panel");
    s.ClickScreen(WorldPoint(s, hall->transform().position()));
    s.RunFrames(1);
    if (!ui.SimMgrUIGo->activeSelf()) throw StepError("clicking the main building did not open the settlement panel");
  }
  engine::GameObject* pageGo = page == 0 ? ui.BuyRoleUIGo.get() : ui.BuyBuildUIGo.get();
  if (pageGo && !pageGo->activeSelf()) {
    engine::GameObject* tab = ButtonCalling(ui.SimMgrUIGo.get(), "ChangeBuildWorkUI", page);
    if (!tab) throw StepError("the settlement panel has no tab for that page");
    s.ClickScreen(OnScreen(*tab));
    s.RunFrames(1);  // the page's layout is placed on the next frame
  }
}

void Build(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_object() || !v.contains("name") || !v.contains("cell"))
    throw StepError("build takes {\"name\": buildName, \"cell\": [column, row]}");
  int frames = v.contains("frames") ? std::max(2, engine::StepFrames(v["frames"], "frames", 1)) : 8;
  bool cancel = v.contains("cancel") && engine::StepFlag(v["cancel"], "cancel");
  std::string name = TextOf(v["name"], "build");
  engine::Vec3 target = CellPos(v["cell"]);
  OpenPage(s, 1);
  engine::Vec2 from = OnScreen(BuildCard(name));
  engine::Vec2 to = WorldPoint(s, target);
  s.DragScreen(from, to, frames, cancel);
}

void Hire(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  std::string name = TextOf(v, "hire");
  SimMgr& hub = Hub();
  OpenPage(s, 0);
  engine::GameObject* card = nullptr;
  if (hub.simRoleCardGrid)
    for (auto& child : hub.simRoleCardGrid->children()) {
      auto* c = child->GetComponent<SimRoleCardCo>();
      if (c && c->simRoleConf && c->simRoleConf->simRoleAb.roleName == name) card = child.get();
    }
  if (!card) throw StepError("no worker card of \"" + name + "\" on the settlement panel");
  s.ClickScreen(OnScreen(*card));
  s.RunFrames(1);
  CanvasSetting* dialogs = CanvasSetting::Instance.get();
  engine::GameObject* holder = dialogs ? dialogs->chooseUIGo.get() : nullptr;
  engine::GameObject* dialog = holder && holder->transform().childCount() > 0 ? &holder->transform().GetChild(0)->gameObject() : nullptr;
  if (!dialog || !dialog->activeSelf()) return;  // refused: the tips dialog shows why
  engine::GameObject* yes = s.world.Find("ChooseYes");
  if (!yes) throw StepError("the yes/no dialog has no ChooseYes");
  s.ClickScreen(OnScreen(*yes));
}

void Job(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_object() || !v.contains("worker") || !v.contains("work") || !v.contains("on") || !v["worker"].is_number_integer())
    throw StepError("job takes {\"worker\": index, \"work\": workName, \"on\": true or false}");
  auto work = engine::EnumFromName<SimWorkType>(TextOf(v["work"], "job's work"));
  if (!work) throw StepError("job: no kind of work named " + v["work"].dump());
  bool on = engine::StepFlag(v["on"], "on");
  SimMgr& hub = Hub();
  OpenPage(s, 0);
  long long index = v["worker"].get<long long>();
  std::vector<SimRoleWorkCo*> panels;
  if (hub.workerUIList)
    for (auto& child : hub.workerUIList->children())
      if (auto* p = child->GetComponent<SimRoleWorkCo>()) panels.push_back(p);
  if (index < 0 || index >= (long long)panels.size())
    throw StepError("job: no worker " + std::to_string(index) + " (" + std::to_string(panels.size()) + " hired)");
  auto& buttons = panels[index]->SimRoleWorkButtonList;
  auto k = std::size_t(*work);
  auto* b = k < buttons.size() && buttons[k] ? buttons[k]->GetComponent<SimRoleWorkButtonCo>() : nullptr;
  if (!b) throw StepError("job: the worker panel has no button for " + v["work"].get<std::string>());
  if (b->enable != on) s.ClickScreen(OnScreen(b->gameObject()));
}

void Animal(engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_object() || !v.contains("pasture") || !v.contains("name") || !v["pasture"].is_number_integer())
    throw StepError("animal takes {\"pasture\": index, \"name\": animalName}");
  std::string name = TextOf(v["name"], "animal");
  long long index = v["pasture"].get<long long>();
  SimMgr& hub = Hub();
  CanvasSimUI& ui = SimCanvas(s);
  std::vector<engine::GameObject*> pastures;
  for (auto& b : hub.buildList)
    if (b && b->buildType == SimBuildType::牧场 && b->placedGo) pastures.push_back(b->placedGo.get());
  if (index < 0 || index >= (long long)pastures.size())
    throw StepError("animal: no pasture " + std::to_string(index) + " (" + std::to_string(pastures.size()) + " placed)");
  engine::GameObject* pasture = pastures[index];
  AnimalMgr* am = AnimalMgr::Instance.get();
  engine::GameObject* panel = ui.SimAnimalMgrUIGo.get();
  if (!am || !panel) throw StepError("the settlement has no animal manager or animal panel");
  auto open = [&] { return panel->activeSelf() && am->pastureNow.get() == pasture; };
  for (int tries = 0; tries < 2 && !open(); ++tries) {
    s.ClickScreen(WorldPoint(s, pasture->transform().position()));
    // A panel closing stays up through its fade; wait it out before opening it again.
    s.RunUntil([&] { return open() || !panel->activeSelf(); }, 100, "the animal panel did not settle");
  }
  if (!open()) throw StepError("clicking the pasture did not open its animal panel");
  engine::GameObject* card = nullptr;
  for (auto* c : panel->GetComponentsInChildren<AnimalCardCo>())
    if (c->animalConf && c->animalConf->simAnimal.animalName == name) card = &c->gameObject();
  if (!card) throw StepError("no animal card of \"" + name + "\" on the animal panel");
  s.ClickScreen(OnScreen(*card));
}

}  // namespace simsteps

LH_REGISTER_STEP("build", simsteps::Build);
LH_REGISTER_STEP("hire", simsteps::Hire);
LH_REGISTER_STEP("job", simsteps::Job);
LH_REGISTER_STEP("animal", simsteps::Animal);
static const bool kBuildCardPoint = engine::ScriptHooks::RegisterPoint(
    "buildCard", [](engine::ScriptSession&, const engine::Json& v) {
      return simsteps::OnScreen(simsteps::BuildCard(simsteps::TextOf(v, "buildCard")));
    });
static const bool kSimCellPoint = engine::ScriptHooks::RegisterPoint(
    "simCell", [](engine::ScriptSession& s, const engine::Json& v) { return simsteps::WorldPoint(s, simsteps::CellPos(v)); });
