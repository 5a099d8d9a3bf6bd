// The dream angel's rebirth as a player meets it: felled once, it lies in its death animation
// (marked dead, no longer a target), rises through its rebirth in the second form with full hit
// points, and from then on also sends starlight that deals nothing and charms.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/Roster.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::UnitCell;
using testsupport::UnitsNamed;

TEST(AngelSession, FallsOnceAndRisesInItsSecondFormWithFullHitPoints) {
  // One angel in each of the five rows, at column 3, so a row number is enough to follow the same
  // angel from dump to dump.
  json column = json::array();
  for (int r = 0; r < 5; ++r) column.push_back({3, r});
  auto content = testsupport::RosterContent({{testsupport::RoleConf("DreamAngel"), column}},
                                            {{testsupport::RoleConf("Zombie"), 8}}, 0, [](const std::string& dir) {
                                              // The zombies get so many hit points that they keep
                                              // attacking through the 20 s of dumps (80 at 0.25
                                              // s), long enough for an angel to fall and rise.
                                              testsupport::EditJson(dir + "/Role/FightRole/Prefab/Zombie/conf.json",
                                                                    [](json& c) {
                                                                      c["roleAbilityInit"]["hpMax"] = 100000;
                                                                      c["roleAbilityInit"]["speed"] = 2;
                                                                      c["roleAbilityInit"]["damage"] = 70;
                                                                    });
                                            });
  auto run = testsupport::RunSession(testsupport::RosterScript(80, 0.25), testsupport::TempDir("angel"),
                                     {"--content", content});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // By row: 0 standing in the first form, 1 fallen, 2 rising, 3 standing in the second form.
  std::map<int, int> stage;
  bool starlight = false;
  for (auto& s : run.Dumps("scene")) {
    std::string t = "t=" + std::to_string(s["time"].get<double>());
    // Worked out afresh for each scene, and before its shots are looked at, because the starlight
    // check below needs to know whether an angel in the second form is present.
    bool risen = false;
    for (auto& a : UnitsNamed(s, "梦之天使")) {
      int row = UnitCell(a).second;
      std::string at = t + ", row " + std::to_string(row);
      auto& ab = a["components"]["RoleAbCo"];
      std::string skin = a["components"]["RoleSkillCo"]["curSkin"];
      std::string state = testsupport::PartOf(s, a, "roleRole/rolePlayer")["components"]["Animator"]["state"];
      // A row seen for the first time starts at 0, the value the map gives a new key.
      int& st = stage[row];
      // The stages are tested in ascending order, so one dump can advance an angel by more than
      // one. An angel first seen dead and already in "fight3" goes from 0 through 1 to 2 and skips
      // the checks for a fallen one.
      if (st == 0 && ab["isDead"].get<bool>()) {
        st = 1;
        EXPECT_EQ(a["components"]["RoleSkillCo"]["rebornNum"], 0) << at << ": the charge is used";
      }
      if (st == 1 && state == "fight3") st = 2;
      if (st == 1) {
        EXPECT_TRUE(state == "die" || state == "fight3") << at << ": fallen in state " << state;
        EXPECT_EQ(skin, "s1") << at;
      }
      // Stage 3 is reached only through 2, so the rebirth animation must have been seen first. Hit
      // points are compared just once, on this change, as later bites may lower them.
      if (st == 2 && !ab["isDead"].get<bool>()) {
        st = 3;
        EXPECT_EQ(ab["roleAb"]["hp"], ab["roleAb"]["hpMax"]) << at << ": back with full hit points";
        EXPECT_EQ(skin, "s2") << at;
      }
      if (st == 0) {
        EXPECT_EQ(skin, "s1") << at;
      }
      risen |= skin == "s2";
    }
    for (auto& o : testsupport::ShotsInFlight(s)) {
      // A starlight whose damage is not an object has nothing to check and is passed over.
      if (o["name"] != "星光" || !o["components"]["BulletCo"]["damage"].is_object()) continue;
      auto& d = o["components"]["BulletCo"]["damage"];
      EXPECT_TRUE(risen) << t << ": starlight before any angel rose";
      EXPECT_EQ(d["damage"], 0) << t;
      // Fatal on failure, because the next check reads the first element.
      ASSERT_EQ(d["roleStatusList"].size(), 1u) << t;
      EXPECT_EQ(d["roleStatusList"][0]["roleStatusType"], "魅惑") << t;
      starlight = true;
    }
  }
  int rose = 0;
  // Stage 3 is final, so an angel felled again later still counts. Without these last two checks
  // the test would pass even if no angel ever fell.
  for (auto& [row, st] : stage) rose += st == 3;
  EXPECT_GE(rose, 1) << "no angel rose again";
  EXPECT_TRUE(starlight) << "no risen angel sent starlight";
}

}  // namespace
