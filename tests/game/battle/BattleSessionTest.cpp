// Level selection and the battle's end as a player meets them, through `lanehold run`.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Session.h"

using namespace testsupport;
using nlohmann::json;

namespace {

// Returns copies in dump order, and an empty list when nothing matches. The contains tests come
// first because a const json must not be indexed with a missing key.
std::vector<json> AllWith(const json& scene, const std::string& type) {
  std::vector<json> out;
  for (auto& o : scene["objects"])
    if (o.contains("components") && o["components"].contains(type)) out.push_back(o);
  return out;
}

// The five dumps are the untouched screen, then a locked card pressed, level 0 chosen, level 0
// chosen again, and the panel's close control used.
TEST(BattleSession, NewPlayerSeesLevelZeroOpenAndTheDetailPanelToggles) {
  auto r = RunSession(ScriptPath("battle_level_select.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 5u);
  auto cards = AllWith(scenes[0], "LevelCardCo");
  ASSERT_GE(cards.size(), 3u);
  for (auto& c : cards) {
    // With an empty save only level 0 is open, so `first` drives both checks: its card is
    // selectable and has no cover, and every other card is the reverse.
    bool first = c["path"] == "LevelSelect/LevelCardGrid/LevelCard0";
    EXPECT_EQ(c["components"]["LevelCardCo"]["canSelect"], first) << c["path"];
    EXPECT_EQ(Shown(scenes[0], c["path"].get<std::string>() + "/Mask"), !first) << "the locked cover";
    EXPECT_FALSE(Shown(scenes[0], c["path"].get<std::string>() + "/Finish"));
  }
  // Each card shows the picture its level names (or the one named after it) and no other.
  const std::pair<std::string, std::string> levels[] = {{"LevelCard0", "草原"}, {"LevelCard1", "池塘"}, {"LevelCard4", "夜袭"}};
  for (auto& [card, place] : levels)
    for (auto& [other, picture] : levels)
      EXPECT_EQ(Shown(scenes[0], "LevelSelect/LevelCardGrid/" + card + "/Picture/Pictures/" + picture), card == other)
          << card << " " << picture;
  EXPECT_FALSE(Shown(scenes[0], "LevelSelect/LevelDetail"));
  EXPECT_FALSE(Shown(scenes[1], "LevelSelect/LevelDetail")) << "a locked card does nothing";
  EXPECT_TRUE(Shown(scenes[2], "LevelSelect/LevelDetail"));
  // The panel names the chosen level, its waves and its coins, and shows its picture.
  auto name = FindObject(scenes[2], "LevelSelect/LevelDetail/Header/LevelName");
  ASSERT_TRUE(name.is_object());
  EXPECT_EQ(name["components"]["Text"]["text"], "草原");
  // Ids start at 0 and the text counts from 1, so level 0 reads 第1关.
  EXPECT_EQ(FindObject(scenes[2], "LevelSelect/LevelDetail/Info")["components"]["Text"]["text"], "第1关 · 3 波敌人\n敌人：僵尸\n奖励：100 金币、向日葵守护者");
  EXPECT_TRUE(Shown(scenes[2], "LevelSelect/LevelDetail/Picture/Pictures/草原"));
  EXPECT_FALSE(Shown(scenes[2], "LevelSelect/LevelDetail/Picture/Pictures/池塘"));
  EXPECT_FALSE(Shown(scenes[3], "LevelSelect/LevelDetail")) << "choosing again closes the panel";
  EXPECT_FALSE(Shown(scenes[4], "LevelSelect/LevelDetail")) << "so does the panel's close control";
}

// A hidden level has no card; `--every-level` shows it and lets every card be chosen.
TEST(BattleSession, EveryLevelShowsHiddenAndLockedLevelsForTesting) {
  namespace fs = std::filesystem;
  std::string content = testsupport::ShippedContentCopy("hidden-level");
  json level = json::parse(std::ifstream(content + "/Level/Conf/level2.json"));
  level["disable"] = true;
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // session reads it.
  std::ofstream(content + "/Level/Conf/level2.json") << level.dump(2);
  const std::string script = R"([{"load": "MainMenu"}, {"frames": 40}, {"selectLevel": 2}, {"frames": 40}, {"dump": "scene"}])";
  auto cardPaths = [](const json& scene) {
    std::vector<std::string> paths;
    for (auto& c : AllWith(scene, "LevelCardCo")) {
      EXPECT_TRUE(c["components"]["LevelCardCo"]["canSelect"]) << c["path"];
      paths.push_back(c["path"]);
    }
    return paths;
  };

  // The message is checked along with the exit code, to pin the failure to the missing card.
  auto plain = RunSession(script, TempDir("data"), {"--content", content});
  EXPECT_EQ(plain.exitCode, 2) << "no card to click";
  EXPECT_NE(plain.err.find("no level card for level 2"), std::string::npos) << plain.err;

  auto every = RunSession(script, TempDir("data"), {"--content", content, "--every-level"});
  ASSERT_EQ(every.exitCode, 0) << every.err;
  auto scene = every.Dumps("scene").at(0);
  auto paths = cardPaths(scene);
  EXPECT_NE(std::find(paths.begin(), paths.end(), "LevelSelect/LevelCardGrid/LevelCard2"), paths.end());
  EXPECT_TRUE(Shown(scene, "LevelSelect/LevelDetail")) << "the hidden, locked level opens";
}

TEST(BattleSession, TheEndBoardTakesEveryPressUnderIt) {
  auto r = RunSession(ScriptPath("battle_end_board.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_FALSE(Shown(scenes[0], "Canvas/ViewButton")) << "a lane level has no settlement to view";
  EXPECT_FALSE(Shown(scenes[0], "Canvas/Joystick"));
  const json& end = scenes[1];
  // Fatal, because without the board up the checks below would say nothing about it taking the
  // presses.
  ASSERT_TRUE(Shown(end, "LaneBattle/BattleCanvas/SuccessUI"));
  EXPECT_EQ(Mgr(end, "GameMgr")["gameSpeed"], 1) << "the speed button lies under the board";
  EXPECT_EQ(Mgr(end, "GameMgr")["isGamePaused"], false);
  EXPECT_FALSE(Shown(end, "Canvas/SettingPanel")) << "neither the button nor Escape opens the settings";
  // Compared with the first dump rather than fixed numbers, so the check holds wherever the camera
  // starts.
  EXPECT_EQ(FindObject(end, "Main Camera")["pos"], FindObject(scenes[0], "Main Camera")["pos"]);
}

// Level 0 is won twice in one run with a save dumped for each win, which separates what repeats
// (coins) from what must not (finished level, unlocks, character).
TEST(BattleSession, SkippingToVictoryShowsRewardsAndSavesThemCoinsEachTimeUnlocksOnce) {
  auto r = RunSession(ScriptPath("battle_skip.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]["scene"], "FightScene1");
  auto title = FindObject(scenes[0], "LaneBattle/WaveCanvas/LevelTitle");
  ASSERT_TRUE(title.is_object());
  EXPECT_EQ(title["components"]["Text"]["text"], "关卡1 - 草原") << "players count the levels from 1";
  EXPECT_FALSE(Shown(scenes[0], "LaneBattle/BattleCanvas/SuccessUI"));
  // One icon per wave along the bar, from its right end (time 0) to its left end (the last wave):
  // level 0 has waves at 8, 25 and 45 s.
  auto bar = FindObject(scenes[0], "LaneBattle/WaveCanvas/GameWave");
  ASSERT_TRUE(bar.is_object());
  // Distances are measured leftwards from the bar's right end, so a later wave gives a larger
  // offset. This counts on world positions and sizeDelta having the same scale.
  float right = bar["world"][0].get<float>();
  float width = bar["components"]["RectTransform"]["sizeDelta"][0].get<float>();
  std::vector<float> offsets;
  for (auto& o : scenes[0]["objects"])
    if (o["path"] == "LaneBattle/WaveCanvas/GameWave/WaveIcon") offsets.push_back(right - o["world"][0].get<float>());
  // The offsets are read by index without sorting, so the dump must list the icons in wave order.
  ASSERT_EQ(offsets.size(), 3u);
  // Multiplying first keeps the sum in float, as 8 / 45 alone is integer 0. For a width of 450 the
  // icons would sit 80, 250 and 450 from the right end.
  EXPECT_NEAR(offsets[0], width * 8 / 45, 0.01f);
  EXPECT_NEAR(offsets[1], width * 25 / 45, 0.01f);
  EXPECT_NEAR(offsets[2], width, 0.01f);
  auto grid = FirstWith(scenes[0], "GridMgr");
  ASSERT_TRUE(grid.is_object());
  EXPECT_EQ(grid["components"]["GridMgr"]["GridList"].size(), 45u);

  EXPECT_TRUE(Shown(scenes[1], "LaneBattle/BattleCanvas/SuccessUI"));
  std::vector<std::string> rewards;  // the cards' labels, in order
  // rfind with position 0 tests only for a prefix. Several objects lie under the reward grid, and
  // the "Name" filter keeps just the labels.
  for (auto& o : scenes[1]["objects"])
    if (o["path"].get<std::string>().rfind("LaneBattle/BattleCanvas/SuccessUI/RewardCardGrid/", 0) == 0 &&
        o["name"] == "Name")
      rewards.push_back(o["components"]["Text"]["text"]);
  EXPECT_EQ(rewards, (std::vector<std::string>{"100", "向日葵守护者"})) << "coins first, then the character";
  auto saves = r.Dumps("save");
  ASSERT_EQ(saves.size(), 2u);
  auto first = PlayerRecord(saves[0]), second = PlayerRecord(saves[1]);
  // The gain is checked rather than the totals, so the coins held before the first win do not
  // matter.
  EXPECT_EQ(first["coin"].get<int>() + 100, second["coin"].get<int>()) << "coins are granted at every press";
  EXPECT_EQ(first["finishedLevelIdList"], json::parse("[0]"));
  EXPECT_EQ(second["finishedLevelIdList"], json::parse("[0]"));
  EXPECT_EQ(second["unlockLevelIdList"], json::parse("[0, 1]")) << "unlocks are recorded once";
  auto roles = second["roleList"];
  // An exact count fails both when the character is absent and when the second win adds it again.
  EXPECT_EQ(std::count(roles.begin(), roles.end(), "向日葵守护者"), 1);
  auto logs = r.Dumps("log");
  ASSERT_EQ(logs.size(), 1u);
  auto lines = logs[0]["lines"];
  // Two lines confirm that the second press ran too, so the lists above stayed the same in spite
  // of it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "游戏已跳过并触发胜利"), 2);
}

TEST(BattleSession, VictoryPanelBackButtonReturnsToTheLevelSelection) {
  auto r = RunSession(ScriptPath("battle_panel_back.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0]["scene"], "FightScene1");
  EXPECT_TRUE(Shown(scenes[0], "LaneBattle/BattleCanvas/SuccessUI/BackButton"));
  EXPECT_TRUE(Shown(scenes[0], "LaneBattle/BattleCanvas/SuccessUI/RestartButton"));
  EXPECT_EQ(scenes[1]["scene"], "MainMenu");
  // The scene name alone would not show that the selection screen had built its cards.
  EXPECT_FALSE(AllWith(scenes[1], "LevelCardCo").empty());
}

TEST(BattleSession, DefeatPanelRestartButtonReloadsTheLevelAtItsCardScreen) {
  auto r = RunSession(ScriptPath("battle_panel_restart.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_TRUE(Shown(scenes[0], "LaneBattle/BattleCanvas/LossUI/RestartButton"));
  EXPECT_TRUE(Shown(scenes[0], "LaneBattle/BattleCanvas/LossUI/BackButton"));
  // A restart stays in the same scene, so the name cannot prove a reload; the hidden loss panel
  // and the open card screen do.
  EXPECT_EQ(scenes[1]["scene"], "FightScene1");
  EXPECT_FALSE(Shown(scenes[1], "LaneBattle/BattleCanvas/LossUI"));
  EXPECT_TRUE(Shown(scenes[1], "CardCanvas/SelectCardScreen")) << "the same level, from its card screen";
  // The title is read again to show that level 0 is still the chosen level after the reload.
  auto title = FindObject(scenes[1], "LaneBattle/WaveCanvas/LevelTitle");
  ASSERT_TRUE(title.is_object());
  EXPECT_EQ(title["components"]["Text"]["text"], "关卡1 - 草原") << "players count the levels from 1";
}

}  // namespace
