/*
 * Computes which cells a building covers and where its middle lies.
 */
#include "game/sim/Footprint.h"

std::vector<engine::Vec2> FootprintCells(engine::Vec2 anchor, const std::vector<engine::Vec2>& offsets) {
  std::vector<engine::Vec2> cells{anchor};
  cells.reserve(offsets.size() + 1);
  for (auto& o : offsets) cells.push_back({anchor.x + o.x, anchor.y + o.y});
  return cells;
}

// Offsets (1, 0), (0, 1) and (1, 1) sum to (2, 2); with spacing 2 and 4 cells the centre is (1,
// 1).
engine::Vec2 FootprintCentre(const std::vector<engine::Vec2>& offsets, float spacing) {
  engine::Vec2 sum{0, 0};
  for (auto& o : offsets) sum = {sum.x + o.x, sum.y + o.y};
  float n = float(offsets.size()) + 1;
  return {spacing * sum.x / n, spacing * sum.y / n};
}
