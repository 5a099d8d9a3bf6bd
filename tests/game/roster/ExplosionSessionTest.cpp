// The cherry clown girl's explosion as a player meets it: an enemy clown girl walks in among bare-
// handed nut corporals (tests/data/melee/explosion.json) and explodes once her fuse is lit; every
// corporal within her reach, in any direction and row, takes the blast in the same frame, the rest
// are untouched, and she dies by it with her explosion showing. The corporals hurt to half or less
// show their cracked skin.
#include <gtest/gtest.h>

#include <cmath>

#include "support/RosterSession.h"
#include "support/Session.h"

using namespace testsupport;

namespace {

constexpr float kReach = 2.5f;    // CherryClown/conf: slot 0's skillDis
constexpr float kBlast = 300;     // CherryClown/conf: damage
constexpr float kCorporalHp = 400;  // NutCorporal/conf

}  // namespace

TEST(ExplosionSession, EveryOpposingUnitInReachTakesTheBlastAndSheDies) {
  auto run = RunSession(DumpEvery(1, 0.25f, 16), TempDir("explosion"),
                        {"--content", ContentWithLevel0("explosion", "melee/explosion.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  size_t boom = 0;
  while (boom < scenes.size() && (Roles(scenes[boom], "樱桃小丑女").empty() || !Roles(scenes[boom], "樱桃小丑女")[0].dead))
    ++boom;
  ASSERT_LT(boom, scenes.size()) << "the clown girl never exploded";
  ASSERT_GT(boom, 0u);
  ASSERT_LT(boom + 1, scenes.size());
  for (auto& c : Roles(scenes[boom - 1], "坚果下士")) EXPECT_EQ(c.hp, kCorporalHp) << "hurt before the blast";

  auto clown = Roles(scenes[boom], "樱桃小丑女").at(0);
  EXPECT_EQ(clown.tag, "team2");
  EXPECT_TRUE(Shown(scenes[boom], clown.path + "/boom"));
  int hurt = 0, otherRow = 0, behind = 0, spared = 0;
  auto now = Roles(scenes[boom], "坚果下士");
  auto later = Roles(scenes[boom + 1], "坚果下士");  // the same units, one dump later
  ASSERT_EQ(now.size(), later.size());
  for (size_t k = 0; k < now.size(); ++k) {
    const auto& c = now[k];
    float d = std::hypot(c.x - clown.x, c.y - clown.y);
    if (std::abs(d - kReach) < 0.05f) continue;  // too close to the edge to tell
    if (d < kReach) {
      EXPECT_EQ(c.hp, kCorporalHp - kBlast) << c.grid;
      EXPECT_EQ(later[k].skin, "s2") << c.grid;  // the skin follows in the next frame
      ++hurt;
      otherRow += std::abs(c.y - clown.y) > 1;
      behind += c.x > clown.x;  // she walks toward -x
    } else {
      EXPECT_EQ(c.hp, kCorporalHp) << c.grid;
      EXPECT_EQ(later[k].skin, "s1") << c.grid;
      ++spared;
    }
  }
  EXPECT_GE(hurt, 3);
  EXPECT_GE(otherRow, 1);
  EXPECT_GE(behind, 1);
  EXPECT_GE(spared, 1);
}
