// Hiring workers at the main hall, their walk to work and home with a load, and their job
// switches, played through the pointer on the battle scene of a settlement level.
#include <gtest/gtest.h>

#include "support/Session.h"
#include "support/Settlement.h"

namespace settlementworker {

using nlohmann::json;
using testsupport::Mgr;

std::string Settlement(const std::string& name, float food, float wood) {
  return testsupport::SettlementContent(
      name, "Level/Conf/settlement20",
      {{"Level/Conf/settlement20",
        {{"simInitBuildConf", nullptr},
         {"startSimRes", {{{"simResType", "黄金"}, {"resNum", 20}}, {{"simResType", "食物"}, {"resNum", food}},
                          {{"simResType", "木头"}, {"resNum", wood}}}}}}});
}

std::string TipsText(const json& scene) {
  json tips = testsupport::FindObject(scene, "Canvas/TipsUI/TipsDialog/TipsText");
  return tips.is_null() ? "" : tips["components"]["Text"]["text"].get<std::string>();
}

TEST(SettlementWorker, AHireIsRefusedAtTheLimitAndWhenTooDear) {
  struct Case {
    const char* what;
    float food;  ///< the straw worker costs 5
    int tries, hired;
    std::string tip;
  } cases[] = {
      {"too dear", 12, 3, 2, "还买不起哦"},
      {"at the limit", 40, 6, 5, "目前最大只能拥有5名工人，购买房屋可以增加工人容纳量"},
      {"at the limit and too dear: only the limit is named", 25, 6, 5, "目前最大只能拥有5名工人，购买房屋可以增加工人容纳量"},
  };
  for (auto& c : cases) {
    std::string steps = "[" + testsupport::SettlementStart() + R"(, {"build": {"name": "主城", "cell": [2, 2]}}, {"frames": 2})";
    for (int i = 0; i < c.tries; ++i) steps += R"(, {"hire": "稻草工人"}, {"frames": 2})";
    steps += R"(, {"dump": "scene"}])";
    auto r = testsupport::RunSession(steps, testsupport::SettlementData("hire", {"主城"}, {"稻草工人"}),
                                     {"--content", Settlement("hire", c.food, 100)});
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
    json scene = r.Dumps("scene").at(0);
    json hub = Mgr(scene, "SimMgr");
    EXPECT_EQ(hub["workerList"].size(), std::size_t(c.hired)) << c.what;
    EXPECT_EQ(hub["workerGroupList"][0]["groupNum"], c.hired) << c.what << ": new workers are idle";
    EXPECT_EQ(testsupport::Food(scene), c.food - 5 * c.hired) << c.what << ": only hires are paid";
    EXPECT_EQ(TipsText(scene), c.tip) << c.what;
    EXPECT_EQ(testsupport::ObjectsWith(scene, "SimRoleWorkCo").size(), std::size_t(c.hired)) << c.what << ": one panel each";
    EXPECT_EQ(testsupport::FirstWith(scene, "SimRoleCo")["world"], json({-10, -21, 0})) << c.what << ": spawned at the hall";
  }
}

json WorkerAt(const json& scene, std::size_t i) { return testsupport::ObjectsWith(scene, "SimRoleCo").at(i); }
float Wood(const json& scene) { return testsupport::ResStock(scene, "木头"); }

TEST(SettlementWorker, GathersUntilFullCarriesHomeAndStandsStillWithItsJobOff) {
  // The straw worker (capacity 6, one wood a pick) prefers food to logging; with its food job
  // switched off it works at the trees. The grower (food only) walks to the bush.
  std::string steps = "[" + testsupport::SettlementStart() + R"(,
      {"build": {"name": "主城", "cell": [2, 2]}}, {"build": {"name": "小树木", "cell": [5, 3]}},
      {"build": {"name": "小浆果丛", "cell": [9, 8]}}, {"frames": 2},
      {"hire": "稻草工人"}, {"job": {"worker": 0, "work": "食物", "on": false}}, {"hire": "果农"}, {"frames": 1}, {"dump": "scene"},
      {"wait": 1}, {"job": {"worker": 1, "work": "食物", "on": false}}, {"dump": "scene"}, {"wait": 1}, {"dump": "scene"},
      {"job": {"worker": 1, "work": "食物", "on": true}}, {"wait": 0.5}, {"dump": "scene"},
      {"wait": 3}, {"dump": "scene"}, {"wait": 3}, {"dump": "scene"}])";
  auto r = testsupport::RunSession(steps, testsupport::SettlementData("gather", {"主城", "小树木", "小浆果丛"}, {"稻草工人", "果农"}),
                                   {"--content", Settlement("gather", 40, 40)});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 6u);
  const float wood = Wood(s[0]);

  // Switched off on the way, the grower stands where it is; switched on, it walks on.
  json off = WorkerAt(s[1], 1), stillOff = WorkerAt(s[2], 1), on = WorkerAt(s[3], 1);
  EXPECT_EQ(off["components"]["SimRoleCo"]["simWork"]["disable"], true);
  EXPECT_NE(off["world"], WorkerAt(s[0], 1)["world"]) << "it had set off";
  EXPECT_EQ(stillOff["world"], off["world"]);
  EXPECT_EQ(on["components"]["SimRoleCo"]["simWork"]["disable"], false);
  EXPECT_NE(on["world"], off["world"]);

  // Five seconds in, the straw worker has picked at the trees until full and is going home.
  json full = WorkerAt(s[4], 0)["components"]["SimRoleCo"];
  EXPECT_EQ(full["simWork"]["simWorkType"], "伐木");
  EXPECT_EQ(full["target"], "SimMgr/BuildGo/小树木");
  EXPECT_EQ(full["carryResWeight"], 6);
  EXPECT_EQ(full["goHome"], true);
  json tree = testsupport::FirstWith(s[4], "SimBuildCo")["components"]["SimBuildCo"];
  EXPECT_EQ(tree["simBuild"]["simBuildReturnResList"][0]["resNum"], 18) << "24 less the load";
  EXPECT_EQ(Wood(s[4]), wood);
  // Home again, the load is in the stock.
  json back = WorkerAt(s[5], 0)["components"]["SimRoleCo"];
  EXPECT_EQ(back["carryResWeight"], 0);
  EXPECT_EQ(Wood(s[5]), wood + 6);
}

// The shipped resource table: mining at the gold mine brings gold home (mining answers the resource
// of the last mining row, so the gold row must come after the stone row).
TEST(SettlementWorker, AMinerBringsGoldFromTheGoldMine) {
  std::string steps = "[" + testsupport::SettlementStart() + R"(,
      {"build": {"name": "主城", "cell": [2, 2]}}, {"build": {"name": "小金矿", "cell": [5, 3]}}, {"frames": 2},
      {"hire": "稻草工人"}, {"job": {"worker": 0, "work": "食物", "on": false}}, {"frames": 1}, {"dump": "scene"},
      {"wait": 14}, {"dump": "scene"}])";
  auto r = testsupport::RunSession(steps, testsupport::SettlementData("gold", {"主城", "小金矿"}, {"稻草工人"}),
                                   {"--content", Settlement("gold", 40, 40)});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(WorkerAt(s[0], 0)["components"]["SimRoleCo"]["simWork"]["simWorkType"], "挖矿");
  EXPECT_GT(testsupport::ResStock(s[1], "黄金"), testsupport::ResStock(s[0], "黄金")) << "a load of gold came home";
  EXPECT_EQ(testsupport::ResStock(s[1], "石头"), testsupport::ResStock(s[0], "石头"));
}

}  // namespace settlementworker
