// The rice-dumpling leaf as a player meets it: it sets down a kid of its own side ahead of it,
// shows its empty arms, and only after slot 1's cooldown has regrown one does the next kid come;
// an enemy leaf calls enemy kids.
#include <gtest/gtest.h>

#include <map>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace riceleaf_session {

using nlohmann::json;

const char* kLeafConf = "Role/FightRole/Prefab/RiceLeaf/conf";

TEST(RiceLeafSession, CallsKidsOfItsOwnSideAtMostOncePerRegrowth) {
  auto dir = testsupport::LaneContent("riceleaf", {{kLeafConf, {{1, 1}}}}, {{kLeafConf, 1}});
  testsupport::EditContent(dir, "Role/FightRole/Prefab/RiceLeaf/conf.json",
                           [](json& conf) { conf["skillList"][1]["skillCDMax"] = 3; });
  std::string script = R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true})";
  for (int i = 0; i < 30; ++i) script += R"(, {"wait": 0.5}, {"dump": "scene", "under": "GameMgr"})";
  auto run = testsupport::RunSession(script + "]", testsupport::TempDir("riceleafdata"), {"--content", dir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 30u);

  std::map<std::string, int> kids, lastKids;  // by team
  std::map<std::string, double> lastCall;
  std::map<std::string, std::string> lastSkin;
  std::map<std::string, int> regrown;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const double t = scenes[i]["time"];
    kids.clear();
    std::map<std::string, float> leafX;
    for (auto& o : scenes[i]["objects"]) {
      if (!o["components"].contains("RoleAbCo")) continue;
      std::string team = o["tag"];
      if (o["name"] == "粽小子") {
        ++kids[team];
        EXPECT_EQ(o["components"]["RoleAbCo"]["isUnderling"], true);
      }
      if (o["name"] == "粽小叶") {
        std::string skin = o["components"]["RoleSkillCo"]["curSkin"];
        if (lastSkin[team] == "s2" && skin == "s1") ++regrown[team];
        lastSkin[team] = skin;
      }
    }
    for (auto& [team, n] : kids) {
      if (n == lastKids[team]) continue;
      EXPECT_EQ(n, lastKids[team] + 1) << "dump " << i << ": " << team << " got two kids at once";
      if (lastKids[team] > 0) {
        EXPECT_GE(t - lastCall[team], 3 - 0.5) << "dump " << i << ": " << team;
      }
      lastCall[team] = t;
      lastKids[team] = n;
    }
  }
  for (const char* team : {"team1", "team2"}) {
    EXPECT_GE(lastKids[team], 3) << team;
    EXPECT_GE(regrown[team], 2) << team << ": the leaf never went from s2 back to s1";
  }
}

}  // namespace riceleaf_session
