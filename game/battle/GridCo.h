#pragma once
/// The component of one lane cell: its record, its placement highlights, the water masks and the
/// decoration of its type.
/// Also home of the lane's sorting-order rule, used by everything drawn on the lane.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/battle/Grid.h"

namespace engine {
class SpriteMask;
}

class GridCo : public engine::Component {
  LH_COMPONENT(GridCo)
 public:
  /// The cell's record; a scene may author one with only a `gridConf` (the cell's fixed type).
  std::shared_ptr<Grid> grid;
  engine::Ref<engine::SpriteMask> mask;         ///< cuts off units standing in the water
  engine::Ref<engine::SpriteMask> maskTemp;     ///< the same for thrown and dropped objects
  engine::Ref<engine::SpriteMask> maskBullet;   ///< the same for projectiles
  engine::Ref<engine::GameObject> redBottom;    ///< "cannot place here" highlight
  engine::Ref<engine::GameObject> greenBottom;  ///< "can place here" highlight
  engine::Ref<engine::GameObject> look;         ///< the clone of the type's decoration, if any

  /// Shows and ranges the masks on a water cell; hides them on any other. Dresses the cell in its
  /// type's decoration, replacing an earlier one.
  void Init();

  /// Sorting order of a sprite at world (x, y): -trunc(500 y) - trunc(50 x). Lower on the screen
  /// draws in front; at equal height the one further left does.
  static int ChangeSort(float x, float y);
  /// The row-only form: -trunc(500 y).
  static int ChangeSortOnlyY(float x, float y);

  static void Fields(engine::FieldList<GridCo>& f);
};
