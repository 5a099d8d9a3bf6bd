// The butter corn's rolls as a player meets them, at both ends of its chance: at 0 percent it only
// ever shoots corn; at 100 it shoots butter after its first roll (the foe held under a pat of
// butter) and switches to boom corn, lobbed at double damage, once butter came up twice in a row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/Roster.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::UnitsNamed;

TEST(ButterCornSession, RollsAtNoneAndAtEveryChance) {
  struct Case {
    int butterRandom;
    std::set<std::string> shots;  ///< the projectiles it fires
  } cases[] = {
      {0, {"玉米粒"}},
      {100, {"玉米粒", "黄油块", "爆裂玉米"}},
  };
  json column = json::array();
  for (int r = 0; r < 5; ++r) column.push_back({0, r});
  for (auto& c : cases) {
    auto content = testsupport::RosterContent(
        {{testsupport::RoleConf("ButterCorn"), column}}, {{testsupport::RoleConf("Zombie"), 2}}, 0,
        [&](const std::string& dir) {
          testsupport::EditJson(dir + "/Role/FightRole/Prefab/ButterCorn/template.json",
                                [&](json& t) { t["root"]["components"]["黄油小玉"]["butterRandom"] = c.butterRandom; });
          testsupport::EditJson(dir + "/Role/FightRole/Prefab/Zombie/conf.json",
                                [](json& z) { z["roleAbilityInit"]["hpMax"] = 100000; });
        });
    auto run = testsupport::RunSession(testsupport::RosterScript(24, 0.5), testsupport::TempDir("butter"),
                                       {"--content", content});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string what = std::to_string(c.butterRandom) + "%";
    std::set<std::string> fired;
    bool buttered = false, boomAfterTwo = false;
    for (auto& s : run.Dumps("scene")) {
      std::string at = what + ", t=" + std::to_string(s["time"].get<double>());
      for (auto& o : testsupport::ShotsInFlight(s)) {
        fired.insert(o["name"].get<std::string>());
        auto& d = o["components"]["BulletCo"]["damage"];
        if (!d.is_object()) continue;
        if (o["name"] == "爆裂玉米") {
          EXPECT_EQ(d["damage"], 40) << at << ": boom corn doubles the damage";
        }
        if (o["name"] == "黄油块") {
          ASSERT_EQ(d["roleStatusList"].size(), 1u) << at;
          EXPECT_EQ(d["roleStatusList"][0]["roleStatusType"], "黄油") << at;
        }
      }
      for (auto& corn : UnitsNamed(s, "黄油小玉")) {
        auto& b = corn["components"]["黄油小玉"];
        int mode = b["mode"], num = b["num"];
        const char* skins[] = {"", "s1", "s2", "s3"};
        EXPECT_EQ(corn["components"]["RoleSkillCo"]["curSkin"], skins[mode]) << at;
        if (c.butterRandom == 0) {
          EXPECT_EQ(mode, 1) << at;
        }
        if (mode == 3) {
          EXPECT_GE(num, 1) << at << ": boom corn before a second butter roll";
          boomAfterTwo = true;
        }
      }
      for (auto& o : s["objects"]) buttered |= o["name"] == "黄油特效" && o["path"].get<std::string>().find("僵尸") != std::string::npos;
    }
    EXPECT_EQ(fired, c.shots) << what;
    EXPECT_EQ(buttered, c.butterRandom == 100) << what << ": the butter effect on a zombie";
    EXPECT_EQ(boomAfterTwo, c.butterRandom == 100) << what;
  }
}

}  // namespace
