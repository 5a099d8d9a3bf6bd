/*
 * Registers the cell record's fields under their own names, none of them optional.
 */
#include "game/sim/SimGrid.h"

void SimGrid::Fields(engine::FieldList<SimGrid>& f) {
  f("gridName", &SimGrid::gridName);
  f("gridGo", &SimGrid::gridGo);
  f("pos", &SimGrid::pos);
  f("gridPos", &SimGrid::gridPos);
  f("haveBuild", &SimGrid::haveBuild);
}
