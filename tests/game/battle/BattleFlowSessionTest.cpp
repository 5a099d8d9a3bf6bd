// A battle fought through the card bar, as a player meets it, through `lanehold run`.
#include <gtest/gtest.h>

#include <string>

#include "support/Session.h"

using namespace testsupport;
using nlohmann::json;

namespace {

// Each object needs a "tag", since the const operator[] cannot add a missing key. A match adds 1
// to the count.
int Tagged(const json& scene, const std::string& tag) {
  int n = 0;
  for (auto& o : scene["objects"]) n += o["tag"] == tag;
  return n;
}


// The data folder starts empty, so the 100 coins are level 0's reward alone, and the lists show
// what this one win added to a player who had only level 0 open.
TEST(BattleSession, FirstLevelIsWonFromAnEmptySaveWithTheFirstRunFighter) {
  auto r = RunSession(ScriptPath("battle_victory.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(Tagged(scenes[0], "team1"), 1) << "the first slime stands on the grid";
  EXPECT_EQ(Food(scenes[0]), 90) << "and was paid for";
  auto& end = scenes[1];
  EXPECT_TRUE(Shown(end, "LaneBattle/BattleCanvas/SuccessUI"));
  EXPECT_FALSE(Shown(end, "LaneBattle/BattleCanvas/LossUI"));
  EXPECT_EQ(Tagged(end, "team2"), 0);
  auto player = PlayerRecord(r.Dumps("save").back());
  EXPECT_EQ(player["coin"], 100);
  EXPECT_EQ(player["finishedLevelIdList"], json::parse("[0]"));
  EXPECT_EQ(player["unlockLevelIdList"], json::parse("[0, 1]"));
}

// The first dump must show enemies on the field and no loss yet; otherwise a battle lost from its
// first moment would pass as well. The finished list has to stay empty after a defeat.
TEST(BattleSession, AnUndefendedLaneIsLostWhenAWaveReachesTheEndZone) {
  auto r = RunSession(ScriptPath("battle_defeat.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_GT(Tagged(scenes[0], "team2"), 0) << "the first waves have arrived";
  EXPECT_FALSE(Shown(scenes[0], "LaneBattle/BattleCanvas/LossUI"));
  EXPECT_TRUE(Shown(scenes[1], "LaneBattle/BattleCanvas/LossUI"));
  EXPECT_FALSE(Shown(scenes[1], "LaneBattle/BattleCanvas/SuccessUI"));
  EXPECT_EQ(FirstWith(scenes[1], "GameMgr")["components"]["GameMgr"]["isGameEnd"], true);
  EXPECT_EQ(PlayerRecord(r.Dumps("save").back())["finishedLevelIdList"], json::array());
}

TEST(BattleSession, OccupiedAndOffGridCellsAreRefusedAndACancelledDragCostsNothing) {
  auto r = RunSession(ScriptPath("battle_place.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  // Both dumps must read the same: a refused placement or cancelled drag that still charged would
  // push food below 90, and a drag left open would keep isPlacing true.
  for (auto& s : scenes) {
    EXPECT_EQ(Tagged(s, "team1"), 1);
    EXPECT_EQ(Food(s), 90) << "only the first slime was paid for";
    EXPECT_EQ(FirstWith(s, "FightMgr")["components"]["FightMgr"]["isPlacing"], false);
  }
}

}  // namespace
