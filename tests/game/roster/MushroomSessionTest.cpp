// The timid mushroom as a player meets it: a column of mushrooms, one zombie walking down a row.
// The mushrooms of its row and the next rows hide when it comes closer than 4 (slot 1's reach),
// never puff spores while hidden, and come out once it has walked out of reach; those two rows
// away never hide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "support/Roster.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::UnitCell;
using testsupport::UnitsNamed;

TEST(MushroomSession, HidesFromACloseFoeWithinARowAndComesOutWhenItIsOutOfReach) {
  json column = json::array();
  for (int r = 0; r < 5; ++r) column.push_back({5, r});
  auto content = testsupport::RosterContent({{testsupport::RoleConf("TimidMushroom"), column}},
                                            {{testsupport::RoleConf("Zombie"), 1}}, 0, [](const std::string& dir) {
                                              testsupport::EditJson(dir + "/Role/FightRole/Prefab/Zombie/conf.json",
                                                                    [](json& c) {
                                                                      c["roleAbilityInit"]["hpMax"] = 100000;
                                                                      c["roleAbilityInit"]["speed"] = 1;
                                                                    });
                                            });
  // A zombie in a middle row, so that rows on both sides are one and two away.
  std::string seed;
  for (int s = 1; s <= 30 && seed.empty(); ++s) {
    auto probe = testsupport::RunSession(testsupport::RosterScript(1, 0.1), testsupport::TempDir("probe"),
                                         {"--content", content, "--seed", std::to_string(s)});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    auto zs = UnitsNamed(probe.Dumps("scene").at(0), "僵尸");
    if (zs.size() == 1 && UnitCell(zs[0]).second == 2) seed = std::to_string(s);
  }
  ASSERT_FALSE(seed.empty()) << "no seed sends the zombie down row 2";
  auto run = testsupport::RunSession(testsupport::RosterScript(70, 0.5), testsupport::TempDir("mushroom"),
                                     {"--content", content, "--seed", seed});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::map<int, int> hides, comeOuts;  // by row: changes of "idle2"
  std::map<int, bool> was;
  for (auto& s : run.Dumps("scene")) {
    auto zs = UnitsNamed(s, "僵尸");
    ASSERT_EQ(zs.size(), 1u);
    float zx = zs[0]["world"][0].get<float>();
    for (auto& m : UnitsNamed(s, "胆小蘑菇头")) {
      int row = UnitCell(m).second;
      auto anim = testsupport::PartOf(s, m, "roleRole/rolePlayer")["components"]["Animator"];
      bool hidden = anim["parameters"]["idle2"].get<bool>();
      std::string at = "t=" + std::to_string(s["time"].get<double>()) + ", row " + std::to_string(row);
      if (hidden) {
        EXPECT_NE(anim["state"], "fight1") << at << ": puffing while hidden";
      }
      if (hidden && !was[row]) {
        ++hides[row];
        EXPECT_LT(std::abs(zx - m["world"][0].get<float>()), 4.5f) << at << ": hid from a far foe";
      }
      if (!hidden && was[row]) ++comeOuts[row];
      was[row] = hidden;
    }
  }
  for (int row : {1, 3}) {
    EXPECT_GE(hides[row], 1) << "row " << row << " never hid";
    EXPECT_GE(comeOuts[row], 1) << "row " << row << " never came out";
    EXPECT_FALSE(was[row]) << "row " << row << " is still hidden with the zombie far away";
  }
  for (int row : {0, 4}) EXPECT_EQ(hides[row], 0) << "row " << row << " is two rows away";
}

}  // namespace
