// The nut general as a player meets it: it calls one corporal into the free cell ahead of it and
// no more while that cell is taken, never calls when that cell is taken or off the grid, and
// heals its corporals back to their maximum, never beyond it.
#include <gtest/gtest.h>

#include <map>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace nutgeneral_session {

using nlohmann::json;

const char* kGeneralConf = "Role/FightRole/Prefab/NutGeneral/conf";
const char* kCorporalConf = "Role/FightRole/Prefab/NutCorporal/conf";
const char* kSlimeConf = "Role/FightRole/Prefab/LowSlime/conf";
const char* kZombieConf = "Role/FightRole/Prefab/Zombie/conf";
const std::string kStart = R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true})";

std::vector<json> Named(const json& scene, const std::string& name) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["name"] == name && o["components"].contains("RoleAbCo")) out.push_back(o);
  return out;
}

/// A lane cell's world centre (columns 2 apart from x = -9, rows 2 apart from y = 3).
std::pair<float, float> CellAt(int column, int row) { return {-9.f + 2.f * float(column), 3.f - 2.f * float(row)}; }

TEST(NutGeneralSession, CallsACorporalIntoTheFreeCellAheadOnly) {
  struct Case {
    const char* name;
    int column;       // the general's, in row 2
    bool blocked;     // a slime stands in the next column
    int corporals;    // corporals after four cooldowns
  } cases[] = {
      {"free cell ahead", 2, false, 1},
      {"a unit in the cell ahead", 2, true, 0},
      {"last column, no cell ahead", 8, false, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    json roles = {{kGeneralConf, {{c.column, 2}}}};
    if (c.blocked) roles[kSlimeConf] = {{c.column + 1, 2}};
    auto dir = testsupport::LaneContent("nutcall", roles, json::object());
    testsupport::EditContent(dir, "Role/FightRole/Prefab/NutGeneral/conf.json", [](json& conf) {
      conf["skillList"][1]["skillCDMax"] = 2;
      conf["skillList"][1]["skillCDCur"] = 2;
    });
    auto run = testsupport::RunSession(kStart + R"(, {"wait": 9}, {"dump": "scene", "under": "GameMgr"}])", testsupport::TempDir("nutcalldata"),
                                       {"--content", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto scene = run.Dumps("scene").at(0);
    auto corporals = Named(scene, "坚果下士");
    ASSERT_EQ(int(corporals.size()), c.corporals);
    for (auto& o : corporals) {
      auto [x, y] = CellAt(c.column + 1, 2);
      EXPECT_EQ(o["tag"], "team1");
      EXPECT_EQ(o["components"]["RoleAbCo"]["isUnderling"], true);
      EXPECT_FLOAT_EQ(o["world"][0].get<float>(), x);
      EXPECT_NEAR(o["world"][1].get<float>(), y, 0.2f);
    }
  }
}

TEST(NutGeneralSession, HealsCorporalsUpToTheirMaximumAndNoFurther) {
  // A general and a corporal ahead of it in every row, so the zombie (hitting for 3) meets one
  // whatever its row; the general heals 5 every 0.8 s, faster than the zombie hits.
  json roles = {{kGeneralConf, json::array()}, {kCorporalConf, json::array()}};
  for (int row = 0; row < 5; ++row) {
    roles[kGeneralConf].push_back({2, row});
    roles[kCorporalConf].push_back({3, row});
  }
  auto dir = testsupport::LaneContent("nutheal", roles, {{kZombieConf, 1}});
  testsupport::EditContent(dir, "Role/FightRole/Prefab/Zombie/conf.json", [](json& conf) {
    conf["roleAbilityInit"]["damage"] = 3;
    conf["roleAbilityInit"]["speed"] = 2;
  });
  testsupport::EditContent(dir, "Role/FightRole/Prefab/NutGeneral/conf.json", [](json& conf) {
    conf["skillList"][0]["skillCDMax"] = 0.5;
  });
  std::string script = kStart;
  for (int i = 0; i < 40; ++i) script += R"(, {"wait": 0.25}, {"dump": "scene", "under": "GameMgr"})";
  auto run = testsupport::RunSession(script + "]", testsupport::TempDir("nuthealdata"), {"--content", dir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 40u);
  std::map<std::string, bool> wounded;  // by path: hit and not yet healed
  int hits = 0, healedBack = 0;
  bool effectShown = false;
  for (size_t i = 0; i < scenes.size(); ++i) {
    for (auto& o : Named(scenes[i], "坚果下士")) {
      float hp = o["components"]["RoleAbCo"]["roleAb"]["hp"], max = o["components"]["RoleAbCo"]["roleAb"]["hpMax"];
      EXPECT_LE(hp, max) << "dump " << i;
      EXPECT_GE(hp, max - 3) << "dump " << i << ": a heal was missed";
      bool& w = wounded[o["path"]];
      if (hp < max && !w) ++hits, w = true;
      if (hp == max && w) ++healedBack, w = false;
    }
    for (auto& o : scenes[i]["objects"]) effectShown |= o["name"] == "治疗特效" && o["active"] == true;
  }
  EXPECT_GT(hits, 2) << "the zombie never reached a corporal";
  EXPECT_GT(healedBack, 2);
  EXPECT_TRUE(effectShown);
}

}  // namespace nutgeneral_session
