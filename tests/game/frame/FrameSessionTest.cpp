// The game frame as a player meets it, through `lanehold run` and `lanehold check` on the shipped
// content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

using namespace testsupport;

namespace {

namespace fs = std::filesystem;

// Runs the whole game from scripts and judges it by its exit code, its error text and the JSON it
// dumps. Every session gets a data directory from TempDir, so a test decides whether a save is
// already there by passing a new directory or reusing an old one. Component finds one component's
// fields in a scene dump by exact object path and component type. It returns nullptr when there is
// no match, and its pointer leads into the dump, so the dump must outlive it.
const nlohmann::json* Component(const nlohmann::json& scene, const std::string& path, const std::string& type) {
  for (auto& o : scene["objects"])
    if (o["path"] == path && o["components"].contains(type)) return &o["components"][type];
  return nullptr;
}

// Both runs share one data directory, which is how the second comes to find the save the first
// wrote. Comparing the whole save dump shows that the second start changed nothing in it.
TEST(FrameSession, FirstRunCreatesTheDefaultSaveAndTheSecondKeepsIt) {
  std::string data = TempDir("data");
  auto first = RunSession(ScriptPath("frame_first_run.json"), data);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  auto save = first.Dumps("save");
  ASSERT_EQ(save.size(), 1u);
  auto record = save[0]["files"]["Game/Player/Player_0.1.4.qsv"]["player"];
  EXPECT_EQ(record, nlohmann::json::parse(R"({"playerName": "player", "roleList": ["低阶史莱姆", "兔兔豌豆射手"],
    "buildList": ["小树木", "小浆果丛", "小金矿"], "simRoleList": ["稻草工人"], "coin": 0,
    "finishedLevelIdList": [], "unlockLevelIdList": [0]})"));
  ASSERT_EQ(first.Dumps("log").size(), 1u);
  EXPECT_EQ(first.Dumps("log")[0]["lines"], nlohmann::json::parse(R"(["Saving player data at: Game/Player/Player_0.1.4.qsv"])"));

  auto second = RunSession(ScriptPath("frame_first_run.json"), data);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.Dumps("save")[0], save[0]);
  EXPECT_EQ(second.Dumps("log")[0]["lines"],
            nlohmann::json::parse(R"(["Player data already exists at: Game/Player/Player_0.1.4.qsv"])"));
}

TEST(FrameSession, SpeedSettingsAndMusicThroughTheirControls) {
  auto r = RunSession(ScriptPath("frame_controls.json"), TempDir("data"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  // Speed setting 2 runs at a time scale of 3. Opening the settings changes only the paused flag,
  // so speed and scale read the same in all three rows.
  struct Expect { float speed, timeScale; bool paused, music; } expect[] = {
      {2, 3, false, true},  // after one press of the speed button
      {2, 3, true, false},  // settings open, music switched off
      {2, 3, false, false}, // settings closed again
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* g = Component(scenes[i], "GameMgr", "GameMgr");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ((*g)["gameSpeed"], expect[i].speed);
    EXPECT_EQ((*g)["timeScale"], expect[i].timeScale);
    EXPECT_EQ((*g)["isGamePaused"], expect[i].paused);
    auto* m = Component(scenes[i], "BGMPlayer", "BGMPlayer");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ((*m)["isBGMEnabled"], expect[i].music);
  }
  EXPECT_EQ(r.Dumps("prefs")[0]["values"]["BGMEnabled"], 0);
  EXPECT_EQ(r.Dumps("host")[0]["calls"].size(), 2u) << "one advertisement per opening and per closing";
}

TEST(FrameSession, EscapeOpensAndClosesTheSettingsInEveryScene) {
  for (const char* scene : {"MainMenu", "FightScene1"}) {
    SCOPED_TRACE(scene);
    auto r = RunSession(std::string(R"([{"load": ")") + scene + R"("}, {"frames": 2},
        {"key": "Escape"}, {"wait": 0.6}, {"dump": "scene"}, {"key": "Escape"}, {"wait": 0.6}, {"dump": "scene"}])",
                        TempDir("data"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto scenes = r.Dumps("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_TRUE(Shown(scenes[0], "Canvas/SettingPanel"));
    EXPECT_FALSE(Shown(scenes[1], "Canvas/SettingPanel"));
    // Not every scene has to hold a GameMgr, so the pause is checked only where the first dump
    // shows one. The second dump comes from the same loaded scene, so its lookup is used without a
    // null check.
    if (auto* g = Component(scenes[0], "GameMgr", "GameMgr")) {
      EXPECT_EQ((*g)["isGamePaused"], true);
      EXPECT_EQ((*Component(scenes[1], "GameMgr", "GameMgr"))["isGamePaused"], false);
    }
  }
}

TEST(FrameSession, CheckPassesOnTheShippedContentAndNamesTheFieldOfABrokenCopy) {
  auto ok = RunLanehold({"check"});
  EXPECT_EQ(ok.exitCode, 0) << ok.err << (ok.lines.empty() ? "" : ok.lines[0]);
  ASSERT_EQ(ok.lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test and the rest of the line may vary.
  EXPECT_EQ(ok.lines[0].rfind("content ok", 0), 0u) << ok.lines[0];

  std::string copy = TempDir("content");
  fs::copy(LANEHOLD_SOURCE_CONTENT, copy, fs::copy_options::recursive);
  // Opening the stream empties the copied file, so this text replaces the shipped configuration,
  // and the temporary closes before the check starts.
  std::ofstream(copy + "/Grid/Conf/soil.json") << R"({"type": "GridConf", "gridType": "沙地", "gridMaterial": "Grid/Material/soil"})";
  auto bad = RunLanehold({"check", "--content", copy});
  EXPECT_EQ(bad.exitCode, 1);
  bool named = false;
  // The path and the field must stand in the same line; two separate lines naming one each would
  // not do.
  for (auto& l : bad.lines) named |= l.find("Grid/Conf/soil.json") != std::string::npos && l.find("gridType") != std::string::npos;
  EXPECT_TRUE(named) << (bad.lines.empty() ? bad.err : bad.lines[0]);

  auto refused = RunSession(ScriptPath("frame_first_run.json"), TempDir("data"), {"--content", copy});
  EXPECT_EQ(refused.exitCode, 1) << "the game refuses to start on broken content";
  EXPECT_NE(refused.err.find("Grid/Conf/soil.json"), std::string::npos) << refused.err;
}

}  // namespace
