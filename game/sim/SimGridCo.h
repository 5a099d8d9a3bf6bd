#pragma once
/// The component on each settlement cell: its record and the two markers shown while a building
/// being placed covers it (green: allowed, red: refused).
#include <memory>

#include "engine/Component.h"
#include "game/sim/SimGrid.h"

class SimGridCo : public engine::Component {
  LH_COMPONENT(SimGridCo)
 public:
  std::shared_ptr<SimGrid> simGrid;  ///< set when the grid manager reads the grid
  engine::Ref<engine::GameObject> redBottom;
  engine::Ref<engine::GameObject> greenBottom;

  /// Shows one marker (green when `allowed`), hiding the other.
  void Mark(bool allowed);
  /// Hides both markers.
  void Unmark();

  static void Fields(engine::FieldList<SimGridCo>& f);
};
