/*
 * Checks which cells a footprint covers and where its centre lies: the anchor comes first, then
 * the anchor plus each offset in the order given.
 */
#include "game/sim/Footprint.h"

#include <gtest/gtest.h>

namespace footprinttest {

using engine::Vec2;

TEST(Footprint, CellsAndCentreOfAFootprint) {
  struct Case {
    const char* what;
    Vec2 anchor;
    std::vector<Vec2> offsets;
    std::vector<Vec2> cells;
    Vec2 centre;  ///< from the anchor's world position, cells 2 apart
  } cases[] = {
      {"one cell", {3, 4}, {}, {{3, 4}}, {0, 0}},
      {"two wide", {3, 4}, {{1, 0}}, {{3, 4}, {4, 4}}, {1, 0}},
      {"a 2 x 2 block from its lower-left cell", {0, 0}, {{1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {1, 1}},
      {"negative offsets reach left and down", {5, 5}, {{-1, 0}, {0, -2}}, {{5, 5}, {4, 5}, {5, 3}}, {-2.f / 3, -4.f / 3}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(FootprintCells(c.anchor, c.offsets), c.cells) << c.what;
    // The centre is the mean over the anchor and its offsets, times the cell spacing of 2: offsets
    // (-1, 0) and (0, -2) give x = -1 / 3 * 2 = -2/3.
    Vec2 centre = FootprintCentre(c.offsets);
    EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.what;
    EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.what;
  }
}

}  // namespace footprinttest
