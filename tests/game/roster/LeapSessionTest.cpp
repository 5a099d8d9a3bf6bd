// The hound's leap as a player meets it: a hound walking down a row held by a bare-handed nut
// corporal jumps the corporal's cell from the cell before it and lands one unit past the
// corporal's centre, on the far side in its walking direction (tests/data/melee/leap_*.json),
// then walks on.
#include <gtest/gtest.h>

#include <optional>

#include "support/RosterSession.h"
#include "support/Session.h"

using namespace testsupport;

namespace {

struct LeapSeen {
  float corporalX = 0;
  float lastWalkX = 0;    // the last position before the leap
  float endX = 0;         // the landing point the test fixed
  float firstAfterX = 0;  // the first position after the leap
  float finalX = 0;
  float corporalHp = 0, corporalHpMax = 0;
  int leaps = 0;
};

std::optional<LeapSeen> WatchLeap(const std::string& fixture, const std::string& tag) {
  auto run = RunSession(DumpEvery(7, 0.1f, 80), TempDir(fixture), {"--content", ContentWithLevel0(fixture, "melee/" + fixture + ".json")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  LeapSeen seen;
  bool leaping = false, landed = false, walked = false;
  for (auto& scene : run.Dumps("scene")) {
    std::optional<RoleView> hound;
    for (auto& h : Roles(scene, "巨犬精灵"))
      if (h.tag == tag) hound = h;
    if (!hound) continue;
    for (auto& s : Roles(scene, "坚果下士"))
      if (s.grid == hound->grid.substr(0, hound->grid.find('_')) + "_4") {
        seen.corporalX = s.x;
        seen.corporalHp = s.hp;
        seen.corporalHpMax = s.hpMax;
      }
    if (hound->forceMoving && !leaping) {
      ++seen.leaps;
      seen.endX = hound->own["endPos"][0];
    } else if (!hound->forceMoving && leaping) {
      seen.firstAfterX = hound->x;
      landed = true;
    } else if (!hound->forceMoving && !landed) {
      seen.lastWalkX = hound->x;
      walked = true;
    }
    leaping = hound->forceMoving;
    seen.finalX = hound->x;
  }
  if (!walked || !landed) return std::nullopt;
  return seen;
}

}  // namespace

TEST(LeapSession, AFriendlyHoundJumpsTheOccupiedCellAheadInPlusX) {
  auto seen = WatchLeap("leap_friend", "team1");
  ASSERT_TRUE(seen) << "the hound never leapt";
  EXPECT_EQ(seen->leaps, 1);  // the empty cells before were walked
  // It takes off from the cell before the corporal's, past that cell's centre.
  EXPECT_GT(seen->lastWalkX, seen->corporalX - 2.1f);  // within one dump of the centre
  EXPECT_LT(seen->lastWalkX, seen->corporalX - 0.5f);
  EXPECT_FLOAT_EQ(seen->endX, seen->corporalX + 1);
  EXPECT_NEAR(seen->firstAfterX, seen->endX, 0.25f);
  EXPECT_GT(seen->finalX, seen->firstAfterX);  // walking again
  EXPECT_EQ(seen->corporalHp, seen->corporalHpMax);  // a friend is jumped, not bitten
}

TEST(LeapSession, AnEnemyHoundMirrorsItInMinusX) {
  auto seen = WatchLeap("leap_enemy", "team2");
  ASSERT_TRUE(seen) << "the hound never leapt";
  EXPECT_EQ(seen->leaps, 1);
  EXPECT_LT(seen->lastWalkX, seen->corporalX + 2.1f);
  EXPECT_GT(seen->lastWalkX, seen->corporalX);
  EXPECT_FLOAT_EQ(seen->endX, seen->corporalX - 1);
  EXPECT_NEAR(seen->firstAfterX, seen->endX, 0.25f);
  EXPECT_LT(seen->finalX, seen->firstAfterX);
}
