#pragma once
/// One settlement cell (`SimGrid`), shared by the grid manager, the cell's component and the
/// buildings standing on it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Types.h"

struct SimGrid {
  LH_RECORD(SimGrid)
  std::string gridName;  ///< "row_column", e.g. "2_5"
  engine::Ref<engine::GameObject> gridGo;
  engine::Vec3 pos;      ///< world position, read once when the grid is built
  engine::Vec2 gridPos;  ///< x = column, y = row, from 0
  bool haveBuild = false;  ///< a placed building covers the cell

  static void Fields(engine::FieldList<SimGrid>& f);
};
