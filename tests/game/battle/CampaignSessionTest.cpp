// The campaign as a player meets it: every level, lane battle or settlement, is won by its
// walkthrough, played through the real UI from the save a player holds when the level unlocks, and
// lost by a player who starts it and does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/Campaign.h"
#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::FindObject;
using testsupport::Shown;

const std::string kSuccess = "LaneBattle/BattleCanvas/SuccessUI";
const std::string kLoss = "LaneBattle/BattleCanvas/LossUI";

json LevelFile(int id) { return testsupport::ShippedCampaign().Level(id); }

std::string WalkthroughOf(int id) { return "campaign/level" + std::to_string(id) + "_win.json"; }

/// A player who starts the level and never touches the field: the selection screen's tips (levels
/// with rules say so) stay open, nothing is chosen, and the battle runs on its own.
std::string IdleScript(int id) {
  return json::array({{{"load", "MainMenu"}},
                      {{"frames", 40}},
                      {{"selectLevel", id}},
                      {{"frames", 30}},
                      {{"startLevel", true}},
                      {{"startBattle", true}},
                      {{"wait", 90}},
                      {{"dump", "scene"}, {"under", "LaneBattle/BattleCanvas"}},
                      {{"dump", "save"}}})
      .dump();
}

class CampaignLevel : public ::testing::TestWithParam<int> {};

TEST_P(CampaignLevel, TheWalkthroughWinsFromTheSaveAPlayerHasWhenItUnlocks) {
  const int id = GetParam();
  const std::string script = testsupport::ScriptPath(WalkthroughOf(id));
  ASSERT_TRUE(std::filesystem::exists(script)) << "every level has a walkthrough: " << script;
  std::string data = testsupport::TempDir("walk" + std::to_string(id));
  testsupport::PlantSave(data, testsupport::SaveWhenUnlocked(id));
  auto r = testsupport::RunSession(script, data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scene = r.Dumps("scene").back();
  EXPECT_TRUE(Shown(scene, kSuccess)) << "level " << id << " is won";
  EXPECT_FALSE(Shown(scene, kLoss));
  json player = testsupport::PlayerRecord(r.Dumps("save").back());
  auto has = [](const json& list, const json& v) { return std::find(list.begin(), list.end(), v) != list.end(); };
  EXPECT_TRUE(has(player["finishedLevelIdList"], id));
  json level = LevelFile(id);
  for (auto& next : level.value("unlockLevelIdList", json::array()))
    EXPECT_TRUE(has(player["unlockLevelIdList"], next)) << "winning level " << id << " unlocks " << next;
}

TEST_P(CampaignLevel, APlayerWhoDoesNothingLosesIt) {
  const int id = GetParam();
  std::string data = testsupport::TempDir("idle" + std::to_string(id));
  testsupport::PlantSave(data, testsupport::SaveWhenUnlocked(id));
  auto r = testsupport::RunSession(IdleScript(id), data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scene = r.Dumps("scene").back();
  EXPECT_TRUE(Shown(scene, kLoss)) << "level " << id << " is lost";
  EXPECT_FALSE(Shown(scene, kSuccess));
  json player = testsupport::PlayerRecord(r.Dumps("save").back());
  auto& finished = player["finishedLevelIdList"];
  EXPECT_EQ(std::find(finished.begin(), finished.end(), id), finished.end());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignLevel, ::testing::ValuesIn(testsupport::CampaignOrder()),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// The chain itself: every shown level is reached from level 0, and each walkthrough's save holds
// what the levels before it give (level 0 starts from the first-run record).
TEST(Campaign, EveryShownLevelIsReachedFromLevelZero) {
  auto order = testsupport::CampaignOrder();
  for (auto& l : testsupport::CampaignLevels()) {
    if (l.value("disable", false)) continue;
    int id = l.value("levelId", -1);
    EXPECT_NE(std::find(order.begin(), order.end(), id), order.end()) << l.value("levelName", "") << " (" << id << ")";
  }
  EXPECT_GE(testsupport::LaneLevelIds().size(), 12u);
}

TEST(Campaign, TheSaveWhenALevelUnlocksHoldsTheRewardsBeforeIt) {
  json first = testsupport::SaveWhenUnlocked(0)["player"];
  EXPECT_EQ(first["coin"], 0);
  EXPECT_EQ(first["unlockLevelIdList"], json::array({0}));
  EXPECT_TRUE(first["finishedLevelIdList"].empty());
  auto order = testsupport::CampaignOrder();
  ASSERT_GE(order.size(), 2u);
  json second = testsupport::SaveWhenUnlocked(order[1])["player"];
  EXPECT_EQ(second["coin"], LevelFile(0).value("levelRewardCoin", 0));
  EXPECT_EQ(second["finishedLevelIdList"], json::array({0}));
  EXPECT_NE(std::find(second["unlockLevelIdList"].begin(), second["unlockLevelIdList"].end(), order[1]),
            second["unlockLevelIdList"].end());
}

}  // namespace

namespace {

// The selection screen as a map: six cards to a page along a path, numbered from 1, locked cards
// naming the level that opens them; choosing a level on a later page turns the page to it.
TEST(CampaignMap, PagesOfNumberedCardsAlongAPathOpenAtThePlayersFrontier) {
  auto order = testsupport::CampaignOrder();
  ASSERT_GE(order.size(), 9u);
  const std::string script = R"([{"load": "MainMenu"}, {"frames": 40}, {"dump": "scene"},
      {"click": "LevelSelect/PrevPage"}, {"frames": 5}, {"dump": "scene"},
      {"selectLevel": )" + std::to_string(order[7]) + R"(}, {"frames": 40}, {"dump": "scene"}])";
  std::string data = testsupport::TempDir("map");
  testsupport::PlantSave(data, testsupport::SaveWhenUnlocked(order[7]));
  auto r = testsupport::RunSession(script, data);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  auto text = [](const json& scene, const std::string& path) {
    json o = FindObject(scene, path);
    return o.is_object() ? o["components"]["Text"]["text"].get<std::string>() : std::string("(none)");
  };
  auto card = [](int id) { return "LevelSelect/LevelCardGrid/LevelCard" + std::to_string(id); };
  const std::string pages = std::to_string((order.size() + 5) / 6);
  // The eighth level is the newest the player may play, so the map opens on the second page.
  EXPECT_EQ(text(scenes[0], "LevelSelect/PageText"), "2 / " + pages);
  EXPECT_TRUE(Shown(scenes[0], card(order[7])));
  EXPECT_FALSE(Shown(scenes[0], card(order[0])));
  EXPECT_EQ(text(scenes[0], card(order[7]) + "/Number/NumberText"), "第8关");
  EXPECT_FALSE(Shown(scenes[0], card(order[7]) + "/Mask"));
  EXPECT_TRUE(Shown(scenes[0], card(order[8]) + "/Mask"));
  EXPECT_EQ(text(scenes[0], card(order[8]) + "/Mask/TagText"), "通过第8关解锁");
  EXPECT_EQ(Shown(scenes[0], "LevelSelect/NextPage"), order.size() > 12);
  int dots = 0;
  for (auto& o : scenes[0]["objects"]) dots += o["name"] == "PathDot";
  EXPECT_GT(dots, 0) << "the path runs between the cards";
  // The first page: finished levels with their marks, the control back to the second page.
  EXPECT_EQ(text(scenes[1], "LevelSelect/PageText"), "1 / " + pages);
  EXPECT_TRUE(Shown(scenes[1], card(order[0]) + "/Finish"));
  EXPECT_EQ(text(scenes[1], card(order[0]) + "/Number/NumberText"), "第1关");
  EXPECT_FALSE(Shown(scenes[1], "LevelSelect/PrevPage"));
  EXPECT_TRUE(Shown(scenes[1], "LevelSelect/NextPage"));
  // Choosing the eighth level turns the map back to its page and opens its panel.
  EXPECT_EQ(text(scenes[2], "LevelSelect/PageText"), "2 / " + pages);
  EXPECT_TRUE(Shown(scenes[2], "LevelSelect/LevelDetail"));
}

}  // namespace

namespace {

// A level's hint shows when the battle starts (or its wave does) and a click puts it away; the
// battle runs on meanwhile.
TEST(CampaignHint, TheFirstLevelsHintShowsAtTheStartAndAClickDismissesIt) {
  const std::string script = R"([{"load": "MainMenu"}, {"frames": 40}, {"selectLevel": 0}, {"frames": 30},
      {"startLevel": true}, {"frames": 5}, {"dump": "scene"}, {"choose": "低阶史莱姆"}, {"startBattle": true}, {"frames": 2},
      {"dump": "scene"}, {"click": "LaneBattle/WaveCanvas/HintPanel"}, {"frames": 2}, {"dump": "scene"}])";
  auto r = testsupport::RunSession(script, testsupport::TempDir("hint"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  const std::string panel = "LaneBattle/WaveCanvas/HintPanel";
  EXPECT_FALSE(Shown(scenes[0], panel)) << "not during the card choice";
  ASSERT_TRUE(Shown(scenes[1], panel));
  json text = FindObject(scenes[1], panel + "/Text");
  EXPECT_EQ(text["components"]["Text"]["text"], LevelFile(0)["hintList"][0]["text"]);
  EXPECT_FALSE(Shown(scenes[2], panel));
  float t1 = testsupport::Mgr(scenes[1], "EnemyMgr")["time"], t2 = testsupport::Mgr(scenes[2], "EnemyMgr")["time"];
  EXPECT_GT(t2, t1) << "the battle does not wait for the hint";
}

}  // namespace
