// The little bat as a player meets it: an enemy bat with its fang blade flies down a row held by a
// slime (tests/data/melee/flying.json). It stops at the slime and cuts it with the blade's slot (0)
// and its own strike (slot 2); its ranged-weapon slot never fires with a blade in its claw; the slime,
// which cannot reach a flier, never hurts it.
#include <gtest/gtest.h>

#include <set>

#include "support/RosterSession.h"
#include "support/Session.h"

using namespace testsupport;

TEST(FlyingSession, TheBatCutsTheSlimeWhichCannotReachIt) {
  auto run = RunSession(DumpEvery(6, 0.25f, 48), TempDir("flying"),
                        {"--content", ContentWithLevel0("flying", "melee/flying.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::set<std::string> batStates;
  float slimeHpLost = 0;
  bool seen = false;
  for (auto& scene : run.Dumps("scene")) {
    auto bats = Roles(scene, "小蝙蝠");
    if (bats.empty()) continue;
    seen = true;
    const auto& bat = bats[0];
    EXPECT_EQ(bat.hp, bat.hpMax) << "at " << scene["time"];
    batStates.insert(bat.state);
    float lost = 0;
    for (auto& s : Roles(scene, "低阶史莱姆")) lost += s.hpMax - s.hp;
    slimeHpLost = lost;
  }
  ASSERT_TRUE(seen);
  EXPECT_TRUE(batStates.count("fight1"));  // the blade's slot
  EXPECT_TRUE(batStates.count("fight3"));  // its own strike
  EXPECT_FALSE(batStates.count("fight2"));  // no ranged weapon in its claw
  EXPECT_GE(slimeHpLost, 3 * 12.f);  // FangDagger/conf: weaponDamage, a few cuts
}
