// The sunflower guardian as a player meets it: every production throws one pickup of a kind drawn
// by the weights, a whole amount below the entry's bound, that lands beside the flower at the
// guardian's height and raises that kind's stock.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace sunflower_session {

using nlohmann::json;

// Plays a short battle with one guardian per weight table and reads the pickups and the stock from
// scene dumps. Content edits fix the kinds, bounds, weights, cooldown and starting stock first, so
// what each dump may hold follows from the case. Every pickup seen is checked for kind, amount and
// landing point, and the last dump shows which stocks rose.
const char* kSunflowerConf = "Role/FightRole/Prefab/Sunflower/conf";
const std::vector<std::string> kKinds = {"黄金", "食物", "木头"};

// The weights are matched to kinds by position, so their order must stay that of kKinds: {0, 0, 2}
// can only make wood.
struct ProductionCase {
  const char* name;
  std::vector<float> weights;  // for gold (bound 5), food (bound 3), wood (bound 9)
  std::set<std::string> made;  // the kinds that must show, and no other
};

TEST(SunflowerSession, ProducesByWeightWholeAmountsBesideItself) {
  const ProductionCase cases[] = {
      {"only the first has weight", {1, 0, 0}, {"黄金"}},
      {"only the last has weight", {0, 0, 2}, {"木头"}},
      {"two of three share it", {0, 1, 1}, {"食物", "木头"}},
  };
  const std::map<std::string, float> bound = {{"黄金", 5}, {"食物", 3}, {"木头", 9}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dir = testsupport::LaneContent("sunflower", {{kSunflowerConf, {{1, 2}}}}, json::object());
    // The stock checks at the end start from these numbers, 500 for food and 0 for the others;
    // change both together.
    testsupport::EditContent(dir, "Level/Conf/level0.json", [](json& l) {
      l["startSimRes"] = {{{"simResType", "黄金"}, {"resNum", 0}},
                          {{"simResType", "食物"}, {"resNum", 500}},
                          {{"simResType", "木头"}, {"resNum", 0}}};
    });
    testsupport::EditContent(dir, "Role/FightRole/Prefab/Sunflower/template.json", [&](json& t) {
      auto& s = t["root"]["components"]["向日葵守护者"];
      s["simResList"] = json::array();
      // Pushed in kKinds order because randomList below is a parallel list: entry i there weighs
      // entry i here.
      for (auto& k : kKinds) s["simResList"].push_back({{"simResType", k}, {"resNum", bound.at(k)}});
      s["randomList"] = c.weights;
    });
    // With a cooldown of 0.5 the 24 waits of 0.4 s, 9.6 s in all, leave time for repeated
    // productions, which the case with two kinds needs to show both.
    testsupport::EditContent(dir, "Role/FightRole/Prefab/Sunflower/conf.json", [](json& conf) {
      conf["skillList"][0]["skillCDMax"] = 0.5;
      conf["skillList"][0]["skillCDCur"] = 0.5;
    });
    // The JSON array stays open here; the loop appends steps and the closing bracket is added at
    // the run. The dump before the first wait makes 25 with the 24 of the loop.
    std::string script = R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true},
        {"dump": "scene", "under": ["GameMgr", "ResMgr"]})";
    for (int i = 0; i < 24; ++i) script += R"(, {"wait": 0.4}, {"dump": "scene", "under": ["GameMgr", "ResMgr"]})";
    auto run = testsupport::RunSession(script + "]", testsupport::TempDir("sunflowerdata"), {"--content", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto scenes = run.Dumps("scene");
    ASSERT_EQ(scenes.size(), 25u);

    json flower = testsupport::FirstWith(scenes[0], "向日葵守护者");
    ASSERT_FALSE(flower.is_null());
    const float flowerY = flower["world"][1].get<float>();
    std::set<std::string> seen;
    // A pickup may appear in several dumps and is then checked again each time; `seen` is a set,
    // so repeats don't matter.
    for (size_t i = 0; i < scenes.size(); ++i)
      for (auto& o : scenes[i]["objects"]) {
        if (!o["components"].contains("ResCo")) continue;
        auto& p = o["components"]["ResCo"];
        std::string kind = p["simRes"]["simResType"];
        float amount = p["simRes"]["resNum"];
        seen.insert(kind);
        EXPECT_TRUE(c.made.contains(kind)) << "dump " << i << ": a pickup of " << kind;
        EXPECT_EQ(amount, std::trunc(amount)) << "dump " << i;
        EXPECT_GE(amount, 1) << "dump " << i;
        // With the lower limit of 1, food (bound 3) may come only as 1 or 2.
        EXPECT_LT(amount, bound.at(kind)) << "dump " << i << ": the bound itself needs an exact draw";
        EXPECT_LE(std::abs(p["endPos"][0].get<float>() - p["startPos"][0].get<float>()), 1.5f) << "dump " << i;
        EXPECT_EQ(p["endPos"][1].get<float>(), flowerY) << "dump " << i;
      }
    // The check in the loop rejects a kind that should not be made; this equality also fails when
    // an expected kind never showed.
    EXPECT_EQ(seen, c.made);
    const json& end = scenes.back();
    for (auto& k : kKinds) {
      float start = k == "食物" ? 500 : 0;
      // Amounts are drawn at random, so a produced kind must only end above its start, while the
      // others must end exactly on it.
      if (c.made.contains(k)) EXPECT_GT(testsupport::ResStock(end, k), start) << k << " never reached the stock";
      else EXPECT_EQ(testsupport::ResStock(end, k), start) << k;
    }
  }
}

}  // namespace sunflower_session
