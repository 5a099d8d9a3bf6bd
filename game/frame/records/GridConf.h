#pragma once
/// A lane-cell type: its ground and the material a cell of it is drawn with.
#include <memory>

#include "engine/Asset.h"
#include "engine/Material.h"
#include "game/frame/records/Enums.h"

class GridConf : public engine::Asset {
  LH_ASSET(GridConf)
 public:
  GridType gridType = GridType::草地;
  std::shared_ptr<engine::Material> gridMaterial;

  static void Fields(engine::FieldList<GridConf>& f);
};
