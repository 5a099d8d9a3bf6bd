// `check` refuses a lane grid past 64 rows or 64 columns: no level needs one, and every cell is
// seven objects that the battle carries on each frame.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "game/battle/GridMgr.h"

namespace {

// The limit is inclusive and applies to each side separately: 64 rows pass, 65 are refused.
constexpr std::size_t kMaxLaneSide = 64;

// Adds at most one message per GridMgr, giving both sizes even if only one is too large. A manager
// with no GridGo is passed over.
void CheckGrids(const engine::GameObject& root, const std::string& file, std::vector<std::string>& problems) {
  for (auto* mgr : root.GetComponentsInChildren<GridMgr>(true)) {
    const engine::GameObject* rows = mgr->GridGo.get();
    if (!rows) continue;
    std::size_t columns = 0;
    // Rows may differ in length, so the longest one counts: rows of 9, 9 and 70 cells are reported
    // as 70 columns.
    for (auto& row : rows->children()) columns = std::max(columns, row->children().size());
    if (rows->children().size() > kMaxLaneSide || columns > kMaxLaneSide)
      problems.push_back(file + ": " + mgr->gameObject().name + ": GridMgr.GridGo: " +
                         std::to_string(rows->children().size()) + " rows of up to " + std::to_string(columns) +
                         " cells; a lane grid has at most " + std::to_string(kMaxLaneSide) + " rows and " +
                         std::to_string(kMaxLaneSide) + " columns");
  }
}

// Initialising this constant is what registers the check, so no other code has to call it.
// Templates and scenes are both walked, as either can hold a GridMgr.
const bool kRegistered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& problems) {
  for (auto& t : store.LoadAll<engine::Template>(""))
    if (t->root) CheckGrids(*t->root, store.FileOf(t->assetPath), problems);
  for (auto& scene : store.LoadAll<engine::Scene>("")) {
    engine::ContentChecks::Roots fresh;
    for (auto& root : engine::ContentChecks::SceneRoots(*scene, fresh))
      CheckGrids(*root, store.FileOf(scene->assetPath), problems);
  }
});

}  // namespace
