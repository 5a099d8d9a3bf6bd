// Blue mode by adjacency, as a player meets it: the bunnies and pitchers in the eight cells around
// an ice fairy turn blue and fire frost shots, the others stay green, and all turn back green in
// the first frame after the fairy has died. The fairy bursts frost over a zombie that comes close.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/Roster.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::UnitsNamed;

using testsupport::RoleConf;
using testsupport::UnitCell;

/// The mode of the bunny or pitcher standing on `cell`; "" when none stands there.
std::string ModeAt(const json& scene, std::pair<int, int> cell) {
  for (auto& o : scene["objects"]) {
    auto& c = o["components"];
    if (!c.contains("RoleAbCo") || UnitCell(o) != cell) continue;
    if (c.contains("兔兔豌豆射手")) return c["兔兔豌豆射手"]["mode"];
    if (c.contains("西瓜皮投手")) {
      EXPECT_EQ(c["西瓜皮投手"]["mode"], c["RoleSkillCo"]["curSkin"]) << "the pitcher wears its mode";
      return c["西瓜皮投手"]["mode"];
    }
  }
  return "";
}

TEST(BlueModeSession, NeighboursOfTheFairyTurnBlueAndBackGreenWhenItDies) {
  // The fairy at (4, 2); around it a bunny behind it and a pitcher diagonally; a bunny two columns
  // away and a pitcher two rows away stay green. One tough, quick zombie walks down row 2.
  const std::pair<int, int> bunnyNear{3, 2}, pitcherNear{3, 3}, bunnyFar{1, 2}, pitcherFar{3, 0};
  auto content = testsupport::RosterContent(
      {{RoleConf("IceFairy"), {{4, 2}}},
       {RoleConf("PeaBunny"), {{3, 2}, {1, 2}}},
       {RoleConf("RindPitcher"), {{3, 3}, {3, 0}}}},
      {{RoleConf("Zombie"), 1}}, 2, [](const std::string& dir) {
        testsupport::EditJson(dir + "/Role/FightRole/Prefab/Zombie/conf.json", [](json& c) {
          c["roleAbilityInit"]["hpMax"] = 100000;
          c["roleAbilityInit"]["speed"] = 2;
          c["roleAbilityInit"]["damage"] = 40;
        });
        // One bite kills the fairy.
        testsupport::EditJson(dir + "/Role/FightRole/Prefab/IceFairy/conf.json",
                              [](json& c) { c["roleAbilityInit"]["hpMax"] = 30; });
      });
  std::string seed;
  for (int s = 1; s <= 30 && seed.empty(); ++s) {
    auto probe = testsupport::RunSession(testsupport::RosterScript(1, 2), testsupport::TempDir("probe"),
                                         {"--content", content, "--seed", std::to_string(s)});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    auto zs = UnitsNamed(probe.Dumps("scene").at(0), "僵尸");
    if (zs.size() == 1 && UnitCell(zs[0]).second == 2) seed = std::to_string(s);
  }
  ASSERT_FALSE(seed.empty()) << "no seed sends the zombie down row 2";
  auto run = testsupport::RunSession(testsupport::RosterScript(150, 0.2), testsupport::TempDir("blue"),
                                     {"--content", content, "--seed", seed});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");

  bool frostShot = false, burst = false, fairyGone = false, greenAfter = false;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const json& s = scenes[i];
    auto fairies = UnitsNamed(s, "冰仙子");
    bool alive = !fairies.empty() && !fairies[0]["components"]["RoleAbCo"]["isDead"].get<bool>();
    std::string at = "t=" + std::to_string(s["time"].get<double>());
    if (alive) {
      ASSERT_FALSE(fairyGone) << at << ": the fairy came back";
      EXPECT_EQ(ModeAt(s, bunnyNear), "blue") << at;
      EXPECT_EQ(ModeAt(s, pitcherNear), "blue") << at;
      auto burstFx = testsupport::PartOf(s, fairies[0], "roleRole/rolePlayer/burst");
      burst |= burstFx.is_object() && burstFx["active"].get<bool>();
    } else {
      fairyGone = true;
      for (auto cell : {bunnyNear, pitcherNear})
        if (std::string mode = ModeAt(s, cell); !mode.empty()) {
          EXPECT_EQ(mode, "green") << at << ": after the fairy died";
          greenAfter = true;
        }
    }
    for (auto cell : {bunnyFar, pitcherFar}) EXPECT_EQ(ModeAt(s, cell), "green") << at;
    for (auto& o : testsupport::ShotsInFlight(s)) {
      auto& b = o["components"]["BulletCo"];
      if (!b["damage"].is_object()) continue;
      bool frost = o["name"] == "冰豌豆子弹";
      if (frost) {
        frostShot = true;
        ASSERT_EQ(b["damage"]["roleStatusList"].size(), 1u) << at;
        EXPECT_EQ(b["damage"]["roleStatusList"][0]["roleStatusType"], "冰冻") << at;
      } else if (o["name"] == "豌豆子弹") {
        EXPECT_TRUE(b["damage"]["roleStatusList"].empty()) << at << ": a green pea carries no status";
      }
    }
  }
  EXPECT_TRUE(frostShot) << "the blue bunny never fired a frost pea";
  EXPECT_TRUE(burst) << "the fairy never burst frost over the zombie";
  EXPECT_TRUE(fairyGone) << "the zombie never got the fairy";
  EXPECT_TRUE(greenAfter) << "no neighbour was left to see turn green";
}

}  // namespace
