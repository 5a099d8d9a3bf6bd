// Sound effects and the refusal warnings as a player meets them, through `lanehold run`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace {

using nlohmann::json;
using testsupport::FindObject;
using testsupport::Shown;

/// The clip of the audio source on the object at `path` and whether it plays; {"", false} without one.
std::pair<std::string, bool> SfxSourceOf(const json& scene, const std::string& path) {
  json o = FindObject(scene, path);
  if (o.is_null() || !o["components"].contains("AudioSource")) return {"", false};
  const json& s = o["components"]["AudioSource"];
  return {s["clip"].is_object() ? s["clip"]["asset"].get<std::string>() : "", s["isPlaying"].get<bool>()};
}

std::string SfxWarningText(const json& scene) {
  json t = FindObject(scene, "Canvas/WarningPanel/WarningText");
  return t.is_null() ? "" : t["components"]["Text"]["text"].get<std::string>();
}

const std::string kSfxBarCard = "CardCanvas/CardBar/RoleCard(Clone)";

/// Changes the JSON file `rel` of a content copy in place.
template <class F>
void ChangeContentJson(const std::string& dir, const std::string& rel, F change) {
  json j = json::parse(std::ifstream(dir + "/" + rel));
  change(j);
  std::ofstream(dir + "/" + rel) << j.dump(1);
}

const std::string kLevel0 = "Level/Conf/level0.json";

/// The shipped content with level 0 starting on `food` food and the slime at 50 food and a 5 s
/// cooldown, whatever the shipped tuning.
std::string ContentWithStartFood(float food) {
  std::string dir = testsupport::ShippedContentCopy("sfxfood");
  ChangeContentJson(dir, kLevel0, [food](json& level) {
    level["startSimRes"] = json::array({{{"simResType", "食物"}, {"resNum", food}}});
  });
  ChangeContentJson(dir, "Role/FightRole/Prefab/LowSlime/conf.json", [](json& slime) {
    slime["resCostList"] = json::array({{{"simResType", "食物"}, {"resNum", 50}}});
    slime["cardCD"] = 5;
  });
  return dir;
}

TEST(SoundFxSession, RefusedCardsSayWhyWithTheRefusalSound) {
  // Two slimes (50 each) leave 20: the third is too dear.
  auto r = testsupport::RunSession(testsupport::ScriptPath("sfx_refusal.json"), testsupport::TempDir("refusal"),
                                   {"--content", ContentWithStartFood(120)});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 4u);

  const json& cooling = scenes[0];  // dragged again at once
  EXPECT_TRUE(Shown(cooling, "Canvas/WarningPanel"));
  EXPECT_EQ(SfxWarningText(cooling), "冷却中");
  EXPECT_EQ(SfxSourceOf(cooling, kSfxBarCard), std::make_pair(std::string("Audio/Sfx/refuse"), true));

  const json& ready = scenes[1];  // the cooldown has run out since
  EXPECT_FALSE(Shown(ready, "Canvas/WarningPanel")) << "the warning closes by itself";
  EXPECT_EQ(SfxSourceOf(ready, kSfxBarCard).first, "Audio/Sfx/ready");
  EXPECT_EQ(FindObject(ready, kSfxBarCard)["scale"], json::parse("[1, 1, 1]")) << "the flash has settled";

  const json& taken = scenes[2];  // let go over the slime's own cell
  EXPECT_EQ(SfxWarningText(taken), "这里不能放");
  EXPECT_EQ(SfxSourceOf(taken, kSfxBarCard), std::make_pair(std::string("Audio/Sfx/refuse"), true));
  EXPECT_EQ(testsupport::Food(taken), 70) << "a refused drop costs nothing";

  const json& dear = scenes[3];
  EXPECT_EQ(testsupport::Food(dear), 20);
  EXPECT_TRUE(Shown(dear, "Canvas/WarningPanel"));
  EXPECT_EQ(SfxWarningText(dear), "食物不足");
  EXPECT_EQ(SfxSourceOf(dear, kSfxBarCard), std::make_pair(std::string("Audio/Sfx/refuse"), true));
}

TEST(SoundFxSession, TheEffectsSwitchIsStoredAndNoEffectPlaysWhileItIsOff) {
  auto r = testsupport::RunSession(testsupport::ScriptPath("sfx_switch.json"), testsupport::TempDir("sfxoff"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto prefs = r.Dumps("prefs");
  ASSERT_EQ(prefs.size(), 1u);
  EXPECT_EQ(prefs[0]["values"]["SfxEnabled"], 0);
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  // A refused drag still warns; 40 s of battle (waves, bites, a death or two) make no sound.
  EXPECT_EQ(SfxWarningText(scenes[0]), "冷却中");
  for (int k : {0, 1})
    for (auto& o : scenes[k]["objects"]) {
      if (!o["components"].contains("AudioSource") || o["name"] == "BGMPlayer") continue;
      std::string path = o["path"];
      EXPECT_FALSE(o["components"]["AudioSource"]["isPlaying"].get<bool>()) << path;
      EXPECT_EQ(path.rfind("GameMgr/", 0), std::string::npos) << "no unit or projectile was given a source: " << path;
    }
  EXPECT_TRUE(SfxSourceOf(scenes[1], "LaneBattle/EnemyMgr").first.empty()) << "the waves came silently";
  // The next battle reads the switch back.
  json toggle = FindObject(scenes[2], "Canvas/SettingPanel/Sfx");
  ASSERT_FALSE(toggle.is_null());
  EXPECT_EQ(toggle["components"]["Toggle"]["isOn"], false);
}

TEST(SoundFxSession, AWorldObjectsEffectPausesWithTheGame) {
  // The first wave comes at 2 s; its sound on the wave spawner is caught by the pause.
  std::string content = testsupport::ShippedContentCopy("sfxpause");
  ChangeContentJson(content, kLevel0, [](json& level) { level["waveList"][0]["waveTime"] = 2; });
  auto r = testsupport::RunSession(testsupport::ScriptPath("sfx_pause.json"), testsupport::TempDir("sfxpause"),
                                   {"--content", content});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  auto source = [&](int k) { return FindObject(scenes[k], "LaneBattle/EnemyMgr")["components"]["AudioSource"]; };
  ASSERT_TRUE(source(0).is_object());
  EXPECT_EQ(source(0)["clip"]["asset"], "Audio/Sfx/wave");
  EXPECT_TRUE(source(0)["isPaused"].get<bool>()) << "speed 0 pauses it";
  EXPECT_TRUE(source(1)["isPaused"].get<bool>());
  EXPECT_EQ(source(1)["time"], source(0)["time"]) << "a second later it has not moved on";
  EXPECT_TRUE(source(2)["isPlaying"].get<bool>()) << "and goes on with the game";
}

}  // namespace
