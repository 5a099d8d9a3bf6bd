// The settlement's content rules, run by `lanehold check` and before the game starts: the
// templates the settlement clones carry its components, every worker and animal kind has its
// template, no footprint reaches beyond every settlement grid, and a level's starting buildings
// fit on the grid.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/NumberText.h"
#include "engine/Template.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/content/ContentRules.h"
#include "game/frame/records/AnimalConf.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/SimInitBuildConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/sim/AnimalCo.h"
#include "game/sim/SimBuildCo.h"
#include "game/sim/SimGridMgr.h"
#include "game/sim/SimRoleCo.h"
#include "game/sim/SimRoleWorkCo.h"

namespace settlementrules {

struct GridSize {
  int columns = 0, rows = 0;
};

/// The largest settlement grid laid out in any template: rows under its GridGo, cells per row.
GridSize LargestGrid(engine::AssetStore& store) {
  // Stays 0 x 0 when no template holds a usable grid, which Check reads as having nothing to
  // measure against.
  GridSize best;
  for (auto& t : store.LoadAll<engine::Template>("")) {
    if (!t->root) continue;
    std::vector<engine::GameObject*> todo{t->root.get()};
    while (!todo.empty()) {
      engine::GameObject* g = todo.back();
      todo.pop_back();
      // Children are stacked before the component test, so skipping an object without a grid
      // manager does not cut off its subtree, and a manager is found at whatever depth it sits.
      for (auto& child : g->children()) todo.push_back(child.get());
      auto* mgr = g->GetComponent<SimGridMgr>();
      if (!mgr || !mgr->GridGo) continue;
      engine::Transform& root = mgr->GridGo->transform();
      GridSize size{0, root.childCount()};
      // Rows may differ in length and the widest one counts: rows of 5, 8 and 6 cells give 8
      // columns by 3 rows.
      for (int r = 0; r < root.childCount(); ++r) size.columns = std::max(size.columns, root.GetChild(r)->childCount());
      // Sizes are compared by area, so 12 x 5 (60) beats 7 x 8 (56). On a tie the grid met first
      // stays.
      if (size.columns * size.rows > best.columns * best.rows) best = size;
    }
  }
  return best;
}

bool HasTemplate(engine::AssetStore& store, const char* folder, const std::string& name) {
  for (auto& t : store.LoadAll<engine::Template>(folder))
    if (t->LookupKey() == name) return true;
  return false;
}

// Appends one problem per violation and carries on, so a single run reports them together. The
// worker and animal checks come first because they need no grid, while the rest is skipped when
// none is found.
void Check(engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& w : store.LoadAll<SimRoleConf>(""))
    if (!HasTemplate(store, GameResMgr::kSimRolePrefabFolder, w->simRoleAb.roleName))
      problems.push_back(ContentRules::Problem(store, w->assetPath, w->name, "simRoleAb.roleName",
                                               "no worker template named \"" + w->simRoleAb.roleName + "\" in " +
                                                   GameResMgr::kSimRolePrefabFolder));
  for (auto& a : store.LoadAll<AnimalConf>(""))
    if (!HasTemplate(store, GameResMgr::kAnimalPrefabFolder, a->simAnimal.animalName))
      problems.push_back(ContentRules::Problem(store, a->assetPath, a->name, "simAnimal.animalName",
                                               "no animal template named \"" + a->simAnimal.animalName + "\" in " +
                                                   GameResMgr::kAnimalPrefabFolder));
  GridSize grid = LargestGrid(store);
  // Without this return, every offset would fail the test against a size of 0 and be reported.
  if (grid.columns == 0 || grid.rows == 0) return;
  const std::string gridText = engine::NumberText(grid.columns) + " x " + engine::NumberText(grid.rows);
  for (auto& b : store.LoadAll<SimBuildConf>(""))
    for (std::size_t i = 0; i < b->buildNeighbor.size(); ++i) {
      engine::Vec2 o = b->buildNeighbor[i];
      // An offset is the distance between two cells, so on 10 columns the furthest possible is 9:
      // offsets of 9 and -9 pass, 10 and -10 are reported. Both axes must pass.
      if (std::fabs(o.x) < float(grid.columns) && std::fabs(o.y) < float(grid.rows)) continue;
      problems.push_back(ContentRules::Problem(
          store, b->assetPath, b->name, "buildNeighbor[" + std::to_string(i) + "]",
          "the offset (" + engine::NumberText(o.x) + ", " + engine::NumberText(o.y) +
              ") reaches outside every settlement grid (the largest has " + gridText + " cells)"));
    }
  for (auto& level : store.LoadAll<LevelConf>("")) {
    if (!level->simInitBuildConf) continue;
    std::size_t cells = 0;
    // The extra 1 is the anchor cell, which the offsets do not count: a building with 3 neighbours
    // covers 4 cells. Null entries in the list add nothing.
    for (auto& b : level->simInitBuildConf->simBuildConfList)
      if (b) cells += b->buildNeighbor.size() + 1;
    // Five buildings of 4 cells need 20, which a 6 x 3 grid of 18 cannot hold, while exactly 18
    // would pass. This compares totals only; whether the shapes fit together depends on where
    // InitBuild puts them.
    if (cells > std::size_t(grid.columns * grid.rows))
      problems.push_back(ContentRules::Problem(
          store, level->assetPath, level->name, "simInitBuildConf",
          "its starting buildings cover " + std::to_string(cells) + " cells, more than the settlement grid's " +
              std::to_string(grid.columns * grid.rows) + ": some would find no free spot"));
  }
}

// The settlement clones these templates and finds its components on them.
const bool kRegistered = [] {
  ContentRules::RequireComponent<SimRoleCo>(GameResMgr::kSimRolePrefabFolder);
  ContentRules::RequireComponent<AnimalCo>(GameResMgr::kAnimalPrefabFolder);
  ContentRules::RequireComponent<SimBuildCo>("Build/Prefab/");
  ContentRules::RequireComponent<SimRoleWorkCo>("SimMgr.workerUIGo");
  // The returned value initialises `kRegistered`, which makes the whole lambda run during static
  // initialisation, with no explicit call from elsewhere.
  return ContentRules::AddCheck(Check);
}();

}  // namespace settlementrules
