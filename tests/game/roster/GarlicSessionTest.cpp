// The garlic kid as a player meets it: the zombie that bites it is pushed one row over, always
// down from the top row and always up from the bottom one; on a grid of a single row the zombie
// stays in its row and keeps biting, the garlic then being a plain wall.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "support/LaneContent.h"
#include "support/Session.h"

namespace garlic_session {

using nlohmann::json;

const char* kGarlicConf = "Role/FightRole/Prefab/Garlic/conf";
const char* kBiterConf = "Role/FightRole/Prefab/Zombie/conf";
const std::string kGarlicStart =
    R"([{"load": "FightScene1"}, {"frames": 3}, {"choose": "兔兔豌豆射手"}, {"startBattle": true})";

/// The lane row of a world height (rows are 2 apart, row 0 at y = 3).
int RowAt(float y) { return int(std::lround((3 - y) / 2)); }

json TheZombie(const json& scene) {
  for (auto& o : scene["objects"])
    if (o["name"] == "僵尸" && o["components"].contains("RoleMoveCo")) return o;
  return nullptr;
}

/// A garlic kid at column 2 of every row and one fast zombie.
std::string GarlicContent(const char* name) {
  json cells = json::array();
  for (int row = 0; row < 5; ++row) cells.push_back({2, row});
  auto dir = testsupport::LaneContent(name, {{kGarlicConf, cells}}, {{kBiterConf, 1}});
  testsupport::EditContent(dir, "Role/FightRole/Prefab/Zombie/conf.json",
                           [](json& conf) { conf["roleAbilityInit"]["speed"] = 2; });
  return dir;
}

TEST(GarlicSession, TheTopRowIsPushedDownAndTheBottomRowUp) {
  auto dir = GarlicContent("garlicrows");
  // The zombie enters a random row: find seeds that send it into the top and the bottom row.
  std::map<int, std::string> seedFor;
  for (int s = 1; s <= 40 && seedFor.size() < 2; ++s) {
    auto probe = testsupport::RunSession(kGarlicStart + R"(, {"wait": 1.6}, {"dump": "scene", "under": "GameMgr"}])",
                                         testsupport::TempDir("garlicprobe"), {"--content", dir, "--seed", std::to_string(s)});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    json z = TheZombie(probe.Dumps("scene").at(0));
    ASSERT_FALSE(z.is_null());
    int row = RowAt(z["world"][1]);
    if ((row == 0 || row == 4) && !seedFor.contains(row)) seedFor[row] = std::to_string(s);
  }
  ASSERT_EQ(seedFor.size(), 2u) << "no seeds send the zombie into both outer rows";
  for (auto [from, seed] : seedFor) {
    SCOPED_TRACE("from row " + std::to_string(from));
    std::string script = kGarlicStart + R"(, {"wait": 1.6})";
    for (int i = 0; i < 40; ++i) script += R"(, {"wait": 0.2}, {"dump": "scene", "under": "GameMgr"})";
    auto run = testsupport::RunSession(script + "]", testsupport::TempDir("garlicrun"), {"--content", dir, "--seed", seed});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto scenes = run.Dumps("scene");
    size_t pushed = 0;
    while (pushed < scenes.size() && TheZombie(scenes[pushed])["components"]["RoleMoveCo"]["forceMoving"] == false) {
      EXPECT_EQ(RowAt(TheZombie(scenes[pushed])["world"][1]), from) << "dump " << pushed;
      ++pushed;
    }
    ASSERT_LT(pushed + 4, scenes.size()) << "the zombie never bit the garlic";
    // The push takes 0.6 s, and the next bite comes 1.5 s after the first.
    json after = TheZombie(scenes[pushed + 4]);
    float y = after["world"][1];
    int to = from == 0 ? 1 : 3;
    EXPECT_EQ(RowAt(y), to);
    EXPECT_LE(y, 3.f - 2.f * float(to) + 0.001f);
    EXPECT_GE(y, 3.f - 2.f * float(to) - 0.18f - 0.001f);
  }
}

TEST(GarlicSession, OnASingleRowTheBiterStaysAndTheGarlicHolds) {
  auto dir = testsupport::LaneContent("garlicone", {{kGarlicConf, {{2, 0}}}}, {{kBiterConf, 1}});
  testsupport::EditContent(dir, "Battle/Prefab/LaneBattle.json", [](json& t) {
    for (auto& o : t["root"]["children"])
      if (o["name"] == "GridGo") o["children"] = json::array({o["children"][0]});
  });
  testsupport::EditContent(dir, "Role/FightRole/Prefab/Zombie/conf.json",
                           [](json& conf) { conf["roleAbilityInit"]["speed"] = 2; });
  std::string script = kGarlicStart;
  for (int i = 0; i < 6; ++i) script += R"(, {"wait": 2}, {"dump": "scene", "under": "GameMgr"})";
  auto run = testsupport::RunSession(script + "]", testsupport::TempDir("garliconedata"), {"--content", dir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto scenes = run.Dumps("scene");
  ASSERT_EQ(scenes.size(), 6u);
  for (size_t i = 0; i < scenes.size(); ++i) {
    json z = TheZombie(scenes[i]);
    ASSERT_FALSE(z.is_null()) << "dump " << i;
    EXPECT_EQ(z["components"]["RoleMoveCo"]["forceMoving"], false) << "dump " << i;
    EXPECT_EQ(RowAt(z["world"][1]), 0) << "dump " << i;
  }
  json garlic = testsupport::FirstWith(scenes.back(), "蒜泥儿");
  ASSERT_FALSE(garlic.is_null());
  EXPECT_LE(garlic["components"]["RoleAbCo"]["roleAb"]["hp"].get<float>(), 200 - 3 * 15) << "the zombie stopped biting";
  EXPECT_GE(testsupport::FirstWith(scenes.back(), "僵尸")["world"][0].get<float>(), -5.f) << "the zombie got past";
}

}  // namespace garlic_session
