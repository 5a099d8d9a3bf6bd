#pragma once
/// One lane cell (`Grid`), shared by the grid manager, the cell's component and the units on it.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Types.h"
#include "game/frame/records/GridConf.h"

struct Grid {
  LH_RECORD(Grid)
  Grid() = default;
  /// Stores the fields, then draws the first child of `gridGo` with `gridConf.gridMaterial` on the
  /// sorting layer "Ground".
  Grid(std::string gridName, engine::GameObject* gridGo, engine::Vec3 pos, engine::Vec2 gridPos,
       std::shared_ptr<GridConf> gridConf, bool haveRole, std::vector<engine::Ref<engine::GameObject>> placeRoleList,
       std::vector<engine::Ref<engine::GameObject>> roleList);

  std::string gridName;  ///< "row_column", e.g. "2_5"
  engine::Ref<engine::GameObject> gridGo;
  engine::Vec3 pos;      ///< world position of the cell
  engine::Vec2 gridPos;  ///< x = column, y = row, from 0
  std::shared_ptr<GridConf> gridConf;
  bool haveRole = false;  ///< a character that is not a platform occupies the cell
  std::vector<engine::Ref<engine::GameObject>> placeRoleList;  ///< occupants, in order of placement
  engine::Ref<engine::GameObject> planeRole;                   ///< the platform standing here, if any
  std::vector<engine::Ref<engine::GameObject>> roleList;       ///< kept empty

  static void Fields(engine::FieldList<Grid>& f);
};
