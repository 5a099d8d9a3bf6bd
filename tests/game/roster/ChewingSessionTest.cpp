// The big-mouth princess's chewing as a player meets it: a princess in every row at column 4 meets a
// crowd of zombies (tests/data/melee/chewing.json). A bite the zombie survives plays "fight2" and
// starts no chewing; the bite that finishes it starts the chewing ("idle2"), which lasts slot 1's
// cooldown, during which she does not bite even with the next zombie at her mouth.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/RosterSession.h"
#include "support/Session.h"

using namespace testsupport;

namespace {

constexpr float kChewTime = 10;  // BigMouthPrincess/conf: slot 1's skillCDMax
constexpr float kBiteReach = 1.5f;
constexpr float kDumpStep = 0.25f;

struct PrincessMoment {
  float time = 0;
  std::string state;
  bool chewing = false;
  float biteCd = 0;
  bool zombieAtMouth = false;  // a living zombie of her row within her bite's reach
};

std::string RowOf(const std::string& grid) { return grid.substr(0, grid.find('_')); }

}  // namespace

TEST(ChewingSession, AKillStartsTheChewingAndNoBiteComesUntilItEnds) {
  auto run = RunSession(DumpEvery(8, kDumpStep, 130), TempDir("chewing"),
                        {"--content", ContentWithLevel0("chewing", "melee/chewing.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, std::vector<PrincessMoment>> byCell;  // princesses hold their cells
  for (auto& scene : run.Dumps("scene")) {
    auto zombies = Roles(scene, "僵尸");
    for (auto& p : Roles(scene, "大嘴公主")) {
      if (p.dead) continue;
      PrincessMoment m{scene["time"], p.state, p.anim["parameters"]["idle2"], p.skillCd.at(0), false};
      for (auto& z : zombies)
        m.zombieAtMouth |= !z.dead && RowOf(z.grid) == RowOf(p.grid) && std::abs(z.x - p.x) <= kBiteReach;
      byCell[p.grid].push_back(m);
    }
  }
  ASSERT_EQ(byCell.size(), 5u);
  int survivedBites = 0, chews = 0, blockedBites = 0;
  for (auto& [cell, moments] : byCell) {
    bool chewedYet = false;
    for (size_t i = 0; i < moments.size(); ++i) {
      const auto& m = moments[i];
      if (!chewedYet && m.state == "fight2" && !m.chewing) ++survivedBites;
      if (!m.chewing || (i > 0 && moments[i - 1].chewing)) continue;
      // The chewing starts here: find its end.
      chewedYet = true;
      size_t end = i;
      while (end < moments.size() && moments[end].chewing) ++end;
      if (end == moments.size()) continue;  // still chewing when the session ends
      ++chews;
      EXPECT_NEAR(moments[end].time - m.time, kChewTime, 2 * kDumpStep) << cell;
      EXPECT_EQ(moments[end].state, "fight2") << cell;  // slot 1's release ends it
      for (size_t k = i + 1; k < end; ++k) {
        // No bite starts: the bite's cooldown only grows.
        EXPECT_GT(moments[k].biteCd, moments[k - 1].biteCd) << cell << " at " << moments[k].time;
        blockedBites += moments[k].zombieAtMouth && moments[k].state == "idle2";
      }
    }
  }
  EXPECT_GE(survivedBites, 1);
  EXPECT_GE(chews, 2);
  EXPECT_GE(blockedBites, 1) << "no zombie came within reach of a chewing princess";
}
