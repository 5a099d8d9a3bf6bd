// Drop cards as a player meets them on the drop-card level: a card flies in when its wave starts,
// lies below the lanes, goes back to its place when dropped off the grid, and places its character
// for free (the price is still taken, even into debt) and is used up.
#include <gtest/gtest.h>

#include "support/Campaign.h"
#include "support/Session.h"

namespace {

using nlohmann::json;

/// The drop cards lying on the field, as (object, RoleDropCardCo fields).
std::vector<json> DropCards(const json& scene) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o["components"].contains("RoleDropCardCo")) out.push_back(o);
  return out;
}

TEST(DropCardSession, FliesInLiesBelowTheLanesReturnsWhenDroppedOffTheGridAndPlacesForFree) {
  int level = -1;
  for (auto& l : testsupport::CampaignLevels())
    if (l.contains("dropCardList") && l.value("chooseRoleDisable", false)) level = l["levelId"];
  ASSERT_GE(level, 0) << "the campaign has a drop-card level";
  std::string data = testsupport::TempDir("drop");
  testsupport::PlantSave(data, testsupport::SaveWhenUnlocked(level));
  // Its first wave (at 10 s) hands out a clown; before then nothing lies on the field.
  const std::string script = json::array({{{"load", "MainMenu"}}, {{"frames", 40}}, {{"selectLevel", level}}, {{"frames", 30}},
                                          {{"startLevel", true}}, {{"startBattle", true}}, {{"wait", 9}}, {{"dump", "scene"}},
                                          {{"wait", 1.4}}, {{"dump", "scene"}},
                                          {{"wait", 1}}, {{"dump", "scene"}},
                                          {{"placeDrop", {{"role", "樱桃小丑女"}, {"cell", {20, 2}}}}}, {{"frames", 2}}, {{"dump", "scene"}},
                                          {{"placeDrop", {{"role", "樱桃小丑女"}, {"cell", {6, 2}}}}}, {{"frames", 3}}, {{"dump", "scene"}},
                                          {{"dump", "pool"}}})
                                 .dump();
  auto r = testsupport::RunSession(script, data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 5u);
  EXPECT_TRUE(DropCards(s[0]).empty());
  auto flying = DropCards(s[1]), lying = DropCards(s[2]);
  ASSERT_EQ(flying.size(), 1u);
  ASSERT_EQ(lying.size(), 1u);
  const json card = lying[0]["components"]["RoleDropCardCo"];
  EXPECT_EQ(card["roleName"], "樱桃小丑女");
  EXPECT_EQ(lying[0]["world"], card["endPos"]) << "the flight has ended at its place";
  EXPECT_NE(flying[0]["world"], card["endPos"]) << "and was under way just after the wave began";
  auto grid = testsupport::Mgr(s[2], "GridMgr")["GridList"];
  float lowest = 0;
  for (auto& cell : grid) lowest = std::min(lowest, cell["pos"][1].get<float>());
  EXPECT_LT(card["endPos"][1].get<float>(), lowest) << "below the lanes";
  // Dropped off the grid: back at its place, fully shown; nothing placed, nothing paid.
  auto back = DropCards(s[3]);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]["world"], card["endPos"]);
  EXPECT_EQ(back[0]["components"]["CanvasGroup"]["alpha"], 1);
  EXPECT_EQ(testsupport::Food(s[3]), testsupport::Food(s[2]));
  EXPECT_FALSE(testsupport::FindObject(s[3], "GameMgr/roleGo/樱桃小丑女").is_object());
  // Placed: the clown stands, the card is used up and parked in the pool, the price is taken.
  EXPECT_TRUE(DropCards(s[4]).empty());
  EXPECT_TRUE(testsupport::FindObject(s[4], "GameMgr/roleGo/樱桃小丑女").is_object());
  EXPECT_FLOAT_EQ(testsupport::Food(s[4]), testsupport::Food(s[3]) - 30);
  auto pool = r.Dumps("pool").at(0)["parked"];
  ASSERT_TRUE(pool.contains("RoleDropCard"));
  EXPECT_EQ(pool["RoleDropCard"].size(), 1u);
}

}  // namespace
