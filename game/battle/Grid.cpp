/*
 * Builds a lane cell, dressing its scene object on the way, and lists the record's fields by name.
 */
#include "game/battle/Grid.h"

#include "engine/Renderer.h"

Grid::Grid(std::string gridName_, engine::GameObject* gridGo_, engine::Vec3 pos_, engine::Vec2 gridPos_,
           std::shared_ptr<GridConf> gridConf_, bool haveRole_,
           std::vector<engine::Ref<engine::GameObject>> placeRoleList_,
           std::vector<engine::Ref<engine::GameObject>> roleList_)
    : gridName(std::move(gridName_)),
      gridGo(gridGo_),
      pos(pos_),
      gridPos(gridPos_),
      gridConf(std::move(gridConf_)),
      haveRole(haveRole_),
      placeRoleList(std::move(placeRoleList_)),
      roleList(std::move(roleList_)) {
  // The fields are stored by now, so a cell without an object or children remains valid as plain
  // data.
  if (!gridGo_ || gridGo_->children().empty()) return;
  if (auto* r = gridGo_->children().front()->GetComponent<engine::Renderer>()) {
    // Reads the member, since the parameter was moved from and is empty. Without a configuration
    // the renderer keeps its material.
    if (gridConf) r->material = gridConf->gridMaterial;
    r->sortingLayerName = "Ground";
  }
}

void Grid::Fields(engine::FieldList<Grid>& f) {
  f("gridName", &Grid::gridName).Optional();
  f("gridGo", &Grid::gridGo).Optional();
  f("pos", &Grid::pos).Optional();
  f("gridPos", &Grid::gridPos).Optional();
  f("gridConf", &Grid::gridConf).Optional();
  f("haveRole", &Grid::haveRole).Optional();
  f("placeRoleList", &Grid::placeRoleList).Optional();
  f("planeRole", &Grid::planeRole).Optional();
  f("roleList", &Grid::roleList).Optional();
}
