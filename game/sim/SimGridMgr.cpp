/*
 * Turns the scene's two levels of rows and cells into shared cell records, once, and answers
 * lookups from them. Lookups find nothing until GetGrid has run. The list, the coordinate map and
 * the cell's component share one record, so a change made through one is seen through the others.
 */
#include "game/sim/SimGridMgr.h"

#include <cmath>
#include <string>

#include "game/frame/SingleInstance.h"
#include "game/sim/SimGridCo.h"

void SimGridMgr::Fields(engine::FieldList<SimGridMgr>& f) {
  f("GridGo", &SimGridMgr::GridGo);
  f("gridRowList", &SimGridMgr::gridRowList).Optional();
  f("GridList", &SimGridMgr::GridList).Optional();
}

void SimGridMgr::Awake() { RegisterInstance(instance, this); }

void SimGridMgr::Start() { GetGrid(); }

void SimGridMgr::GetGrid() {
  if (read_) return;
  read_ = true;
  if (!LH_CHECK(GridGo, "SimGridMgr.GridGo is not set")) return;
  engine::Transform& root = GridGo->transform();
  for (int r = 0; r < root.childCount(); ++r) gridRowList.emplace_back(&root.GetChild(r)->gameObject());
  for (int r = 0; r < int(gridRowList.size()); ++r) {
    engine::Transform& row = gridRowList[r]->transform();
    for (int c = 0; c < row.childCount(); ++c) {
      engine::GameObject& go = row.GetChild(c)->gameObject();
      auto cell = std::make_shared<SimGrid>();
      cell->gridName = std::to_string(r) + "_" + std::to_string(c);
      cell->gridGo = &go;
      cell->pos = go.transform().position();
      cell->gridPos = {float(c), float(r)};
      if (auto* co = go.GetComponent<SimGridCo>()) co->simGrid = cell;
      GridList.push_back(cell);
      byGridPos_.emplace(std::make_pair(float(c), float(r)), cell);
    }
  }
}

// Both bounds are inclusive and z is ignored: for a cell at x 4, a pos.x of 5 still matches and
// 5.1 does not. Where two cells both match, the earlier one in GridList wins.
std::shared_ptr<SimGrid> SimGridMgr::GetGridByPos(engine::Vec3 pos) const {
  for (auto& g : GridList)
    if (std::fabs(g->pos.x - pos.x) <= 1 && std::fabs(g->pos.y - pos.y) <= 1) return g;
  return nullptr;
}

std::shared_ptr<SimGrid> SimGridMgr::GetGridByGridPos(engine::Vec2 v) const {
  // The match is exact, with the column first: {5, 2} finds the cell named "2_5", {5.5, 2} finds
  // none.
  auto it = byGridPos_.find({v.x, v.y});
  return it == byGridPos_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<SimGrid>> SimGridMgr::GetGridByRow(float row) const {
  std::vector<std::shared_ptr<SimGrid>> out;
  for (auto& g : GridList)
    if (g->gridPos.y == row) out.push_back(g);
  return out;
}

// Before the building manager, which places the starting buildings on the cells.
LH_REGISTER_COMPONENT(SimGridMgr, -86);
