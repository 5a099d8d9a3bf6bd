/*
 * Puts the starting buildings on random free spots, then runs the player's placing of new ones and
 * the clicks on placed ones. With `_buildConf` set, StartBuild creates the preview `_build`; each
 * frame JudgeBuild moves it and recomputes `canBuild` and `simGridList`, which GenBuild relies on
 * to commit and CancelPlace throws away. `isbuilding` decides whether Update judges a placement or
 * looks for clicks. Starting and player-placed buildings both end in Register.
 */
#include "game/sim/SimBuildMgr.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Project.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/PlacementCard.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/records/SimInitBuildConf.h"
#include "game/sim/CanvasSimUI.h"
#include "game/sim/Footprint.h"
#include "game/sim/ResMgr.h"
#include "game/sim/ResStock.h"
#include "game/sim/SimBuildCo.h"
#include "game/sim/SimGridCo.h"
#include "game/sim/SimGridMgr.h"
#include "game/sim/SimMgr.h"

void SimBuildMgr::Fields(engine::FieldList<SimBuildMgr>& f) {
  f("isbuilding", &SimBuildMgr::isbuilding).Optional();
  f("canBuild", &SimBuildMgr::canBuild).Optional();
  f("_buildConf", &SimBuildMgr::_buildConf).Optional();
  f("simGridList", &SimBuildMgr::simGridList).Optional();
  f("initBuildList", &SimBuildMgr::initBuildList).Optional();
  f("_build", &SimBuildMgr::_build).Optional();
  f("_buildCard", &SimBuildMgr::_buildCard).Optional();
}

void SimBuildMgr::Methods(engine::MethodList<SimBuildMgr>& m) {
  m("StartBuild", &SimBuildMgr::StartBuild);
  m("GenBuild", &SimBuildMgr::GenBuild);
  m("CancelPlace", &SimBuildMgr::CancelPlace);
}

void SimBuildMgr::Awake() { RegisterInstance(Instance, this); }

void SimBuildMgr::Start() { InitBuild(); }

void SimBuildMgr::Update() {
  if (!GameMgr::InputRuns()) return;
  if (isbuilding) JudgeBuild();
  else ClickOpenBuild();
}

// Without a resource manager the stock counts as empty, so only kinds whose costs are 0 or less
// can be placed.
bool SimBuildMgr::JudgeCanPlace(const SimBuildConf& conf) const {
  auto* res = ResMgr::Instance.get();
  return CanAfford(res ? res->resList : SimResList{}, conf.resCostList);
}

namespace {
SimBuildCo* BuildOf(engine::GameObject* g) { return g ? g->GetComponent<SimBuildCo>() : nullptr; }
engine::GameObject* BuildRoot() {
  SimMgr* sm = SimMgr::Instance.get();
  return sm ? sm->BuildGo.get() : nullptr;
}
/// A clone of the kind's template under the settlement's building root, with the root's
/// rotation, given `conf` as its configuration: templates leave it out, since a template naming
/// the configuration that names the template would keep both alive for good.
engine::GameObject* CloneBuilding(engine::World& w, const std::shared_ptr<SimBuildConf>& conf) {
  // Dereferences the template unchecked: both callers test `buildGo` and its root first.
  const engine::Template& tmpl = *conf->simBuild.buildGo;
  engine::GameObject* root = BuildRoot();
  engine::GameObject* go = w.Instantiate(tmpl, root);
  if (root) go->transform().SetRotation(root->transform().rotation());
  if (tmpl.root) go->name = tmpl.root->name;
  if (SimBuildCo* b = BuildOf(go)) b->simBuildConf = conf;
  return go;
}
}  // namespace

// The building must hold its own configuration before this call, because the record is made from
// it.
void SimBuildMgr::Register(SimBuildCo& b, engine::GameObject& go) {
  const SimBuild& s = b.simBuildConf->simBuild;
  b.simBuild = std::make_shared<SimBuild>(s.buildName, s.buildType, &go, s.buildHp, s.isAsset, s.simBuildReturnResList);
  b.isPlaced = true;
  // Comes after the record is assigned, since housing reads `buildHp` from it to raise the worker
  // limit.
  b.GenStart();
  if (SimMgr* sm = SimMgr::Instance.get()) sm->buildList.push_back(b.simBuild);
}

void SimBuildMgr::InitBuild() {
  engine::World& w = *gameObject().world();
  SimGridMgr* grid = SimGridMgr::instance.get();
  if (!LH_CHECK(grid, "no SimGridMgr")) return;
  grid->GetGrid();
  // Gathers the buildings before placing them. Clones go under the same root, so the children
  // already laid out are collected first; cloning while walking them would alter the list being
  // walked.
  std::vector<engine::GameObject*> todo;
  if (engine::GameObject* root = BuildRoot())
    for (auto& child : root->children())
      if (child->activeSelf()) todo.push_back(child.get());
  EnemyMgr* em = EnemyMgr::Instance.get();
  if (em && em->levelConf && em->levelConf->simInitBuildConf)
    for (auto& conf : em->levelConf->simInitBuildConf->simBuildConfList)
      if (conf && conf->simBuild.buildGo && conf->simBuild.buildGo->root)
        todo.push_back(CloneBuilding(w, conf));

  auto& cells = grid->GridList;
  for (engine::GameObject* go : todo) {
    SimBuildCo* b = BuildOf(go);
    if (!LH_CHECK_OBJ(go, b && b->simBuildConf, "a starting building without SimBuildCo or simBuildConf")) {
      go->SetActive(false);
      continue;
    }
    b->OwnConf();
    const auto& offsets = b->simBuildConf->buildNeighbor;
    std::vector<std::shared_ptr<SimGrid>> spot;
    // Each draw uses up an attempt, even when the anchor is already taken, so a crowded grid ends
    // the search instead of looping forever.
    for (int attempt = 0; attempt < kInitAttempts && spot.empty() && !cells.empty(); ++attempt) {
      auto& anchor = cells[engine::Random::Range(0, int(cells.size()))];
      if (anchor->haveBuild) continue;
      std::vector<std::shared_ptr<SimGrid>> found;
      for (auto& at : FootprintCells(anchor->gridPos, offsets)) {
        auto cell = grid->GetGridByGridPos(at);
        if (!cell || cell->haveBuild) {
          // A footprint must fit whole: if the third of four cells is taken or off the grid, the
          // two already found are dropped, `spot` stays empty and another anchor is drawn.
          found.clear();
          break;
        }
        found.push_back(cell);
      }
      spot = std::move(found);
    }
    if (spot.empty()) {
      engine::Log::Write("starting building \"" + go->name + "\" found no free spot and is left out");
      go->SetActive(false);
      continue;
    }
    // Marked at once, so the next building in the list sees these cells as taken.
    for (auto& cell : spot) cell->haveBuild = true;
    b->simGridList = spot;
    engine::Vec2 c = FootprintCentre(offsets);
    // The first footprint cell serves as the reference point: `spot` keeps the order of
    // FootprintCells, and the footprint's centre is added to that cell's position.
    engine::Vec3 at = spot.front()->pos;
    go->transform().SetPosition({at.x + c.x, at.y + c.y, at.z});
    Register(*b, *go);
    initBuildList.emplace_back(go);
  }
}

void SimBuildMgr::StartBuild() {
  if (!GameMgr::InputRuns() || !_buildConf) return;
  // Only one placement may run at a time, so a role still being placed is dropped before the
  // building preview appears.
  if (FightMgr* fm = FightMgr::Instance.get(); fm && fm->isPlacing) {
    fm->_roleAbConf = nullptr;
    fm->isPlacing = false;
    if (fm->_role) gameObject().world()->Destroy(fm->_role.get());
  }
  if (CanvasSimUI* ui = CanvasSimUI::Find(*gameObject().world()); ui && ui->SimMgrUIGo)
    if (auto* group = ui->SimMgrUIGo->GetComponent<engine::CanvasGroup>()) {
      // Stops earlier tweens on the group first; two running together would both write its alpha.
      engine::Tweens::Kill(group);
      engine::Ref<engine::CanvasGroup> g = group;
      engine::Tweens::To([g] { return g ? g->alpha : 0.f; }, [g](float a) { if (g) g->alpha = a; }, 0.f, 0.2f, group);
    }
  if (isbuilding && _build) {
    SimBuildCo* dragged = BuildOf(_build.get());
    // Kinds are compared by `buildName`. Choosing the kind already being dragged keeps the current
    // preview, while another kind destroys it and gets a new clone below.
    if (dragged && dragged->simBuildConf && dragged->simBuildConf->simBuild.buildName == _buildConf->simBuild.buildName)
      return;
    gameObject().world()->Destroy(_build.get());
  }
  auto& tmpl = _buildConf->simBuild.buildGo;
  if (!tmpl || !tmpl->root) {
    // Any earlier preview has been destroyed by now, so the flag must drop too.
    isbuilding = false;
    return;
  }
  _build = CloneBuilding(*gameObject().world(), _buildConf);
  isbuilding = true;
}

void SimBuildMgr::ClearMarks() {
  for (auto& cell : simGridList)
    if (cell && cell->gridGo)
      if (auto* co = cell->gridGo->GetComponent<SimGridCo>()) co->Unmark();
  simGridList.clear();
}

void SimBuildMgr::JudgeBuild() {
  if (!_buildConf || !_build) {
    CancelPlace();
    return;
  }
  // Repeated each frame, because the stock can fall during the drag; the placement is cancelled as
  // soon as the cost is no longer covered.
  if (!JudgeCanPlace(*_buildConf)) {
    CancelPlace();
    return;
  }
  GameMgr* game = GameMgr::instance.get();
  engine::Vec3 p = game ? game->GetHitPos1() : engine::Vec3{};
  _build->transform().SetPosition({p.x, p.y, 0});
  // Must run while `simGridList` still names last frame's cells, or their marks would stay behind
  // when the pointer moves on.
  ClearMarks();
  canBuild = true;
  SimGridMgr* grid = SimGridMgr::instance.get();
  auto anchor = grid ? grid->GetGridByPos(p) : nullptr;
  if (!anchor) {
    canBuild = false;
  } else {
    auto at = FootprintCells(anchor->gridPos, _buildConf->buildNeighbor);
    for (auto& v : at) {
      auto cell = grid->GetGridByGridPos(v);
      if (!cell) {
        canBuild = false;
        // Goes on instead of stopping, so the cells that do exist are still marked: with one of
        // four off the grid, the other three show as blocked.
        continue;
      }
      if (cell->haveBuild) canBuild = false;
      simGridList.push_back(cell);
    }
  }
  // A separate pass, because `canBuild` is final only after the last cell. Marking in the loop
  // above would show early cells as free when a later one is taken.
  for (auto& cell : simGridList)
    if (cell->gridGo)
      if (auto* co = cell->gridGo->GetComponent<SimGridCo>()) co->Mark(canBuild);
}

void SimBuildMgr::ReopenPanel() {
  CanvasSimUI* ui = CanvasSimUI::Find(*gameObject().world());
  if (ui && ui->SimMgrUIGo) ui->OpenUI(ui->SimMgrUIGo.get());
}

void SimBuildMgr::GenBuild() {
  // Relies on the last JudgeBuild. A blocked spot just returns and leaves the preview in hand, so
  // the player can try elsewhere.
  if (!canBuild || !_build || !_buildConf || simGridList.empty()) return;
  SimBuildCo* b = BuildOf(_build.get());
  if (!LH_CHECK_OBJ(_build.get(), b, "a building template without SimBuildCo")) return CancelPlace();
  engine::Vec3 mean{};
  for (auto& cell : simGridList) {
    cell->haveBuild = true;
    mean = mean + cell->pos;
  }
  // The building takes its own copy of the list here, before ClearMarks empties the manager's.
  b->simGridList = simGridList;
  // The mean of the cell positions centres the building: cells at (0,0), (1,0), (0,1) and (1,1)
  // put it at (0.5, 0.5).
  _build->transform().SetPosition(mean * (1.f / float(simGridList.size())));
  // Each placed building keeps amounts of its own: buildings from one card must not empty together.
  b->TakeOwnConf(engine::Instantiate(_buildConf));
  Register(*b, *_build);
  if (isbuilding) ReopenPanel();
  isbuilding = false;
  ClearMarks();
  if (auto* res = ResMgr::Instance.get()) res->Spend(_buildConf->resCostList);
  if (_buildCard)
    if (auto* card = _buildCard->GetComponent<PlacementCard>()) card->OnPlaced(_buildConf->cardCD);
  // Lets go of the building without destroying it. A later CancelPlace then cannot remove it, and
  // a second GenBuild returns at its first test.
  _build = nullptr;
}

void SimBuildMgr::CancelPlace() {
  // With nothing being dragged, no panel is reopened and only the leftover state is reset, so
  // calling this twice does no harm.
  if (isbuilding) {
    if (_build) gameObject().world()->Destroy(_build.get());
    ReopenPanel();
  }
  _build = nullptr;
  _buildConf = nullptr;
  isbuilding = false;
  ClearMarks();
}

// Unlike CancelPlace, does not reopen the settlement panel, as another placement takes over.
void SimBuildMgr::DropForRolePlacement() {
  _buildConf = nullptr;
  isbuilding = false;
  if (_build) gameObject().world()->Destroy(_build.get());
  _build = nullptr;
}

void SimBuildMgr::ClickOpenBuild() {
  if (!engine::Input::GetMouseButtonDown(engine::Input::Primary)) return;
  GameMgr* game = GameMgr::instance.get();
  // A click on the UI must not also reach a building behind it.
  if (!game || game->IsPointerOverUIObject() || !game->MainCamera) return;
  engine::Ray ray = game->MainCamera->ScreenPointToRay(engine::Input::mousePosition());
  auto hit = engine::Physics2D::GetRayIntersection(ray, engine::Physics2D::kInfinity,
                                                   engine::LayerMask::GetMask({"SimBuild"}));
  if (!hit || !hit.collider) return;
  engine::GameObject& go = hit.collider->gameObject();
  if (go.tag != "SimBuild") return;
  // The lookup finds derived kinds too, and the virtual call picks their behaviour. A building not
  // yet placed ignores the click.
  if (SimBuildCo* b = go.GetComponent<SimBuildCo>(); b && b->isPlaced) b->OnClick();
}

// After the grid (read on its first frame) and the settlement manager (which sets the worker
// limit that the starting houses raise).
LH_REGISTER_COMPONENT(SimBuildMgr, -83);
