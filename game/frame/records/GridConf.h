#pragma once
/// A lane-cell type: its ground, the material a cell of it is drawn with and its decoration.
#include <memory>

#include "engine/Asset.h"
#include "engine/Material.h"
#include "engine/Template.h"
#include "game/frame/records/Enums.h"

class GridConf : public engine::Asset {
  LH_ASSET(GridConf)
 public:
  GridType gridType = GridType::草地;
  std::shared_ptr<engine::Material> gridMaterial;
  /// Decoration drawn over a cell of this type (tufts, furrows, ripples), cloned under the cell;
  /// none leaves the plain material.
  std::shared_ptr<engine::Template> gridLook;

  static void Fields(engine::FieldList<GridConf>& f);
};
