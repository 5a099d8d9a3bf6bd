// The publishing content as a player and a host meet it: the splash, the settings entries the
// host names, and the rewarded speed-up, through real clicks and host callbacks.
#include <gtest/gtest.h>

#include "support/Session.h"

namespace {

using testsupport::FindObject;
using testsupport::RunSession;
using testsupport::Shown;
using testsupport::TempDir;

// The calls keep their order and repeats, so a comparison against a list checks the sequence and
// the count as well as the names.
std::vector<std::string> HostMethods(const nlohmann::json& hostDump) {
  std::vector<std::string> out;
  for (const auto& c : hostDump["calls"]) out.push_back(c["method"]);
  return out;
}

// A missing object gives "(not shown)" instead of an empty string, so a label that is shown with
// no text can be told apart from one that is hidden.
std::string LabelText(const nlohmann::json& scene, const std::string& path) {
  auto o = FindObject(scene, path);
  return o.is_object() ? o["components"]["Text"]["text"].get<std::string>() : "(not shown)";
}

TEST(PublishingSession, SplashShowsThePolicyOnlyOnItsFirstShowing) {
  // Each load is dumped twice, after two frames and again 3.1 s later, just past the 3 s the
  // policy takes. Scenes 0 and 1 belong to the first showing, 2 and 3 to the second.
  auto r = RunSession(R"([
    {"load": "Splash"}, {"frames": 2}, {"dump": "scene"},
    {"wait": 3.1}, {"dump": "scene"},
    {"load": "Splash"}, {"frames": 2}, {"dump": "scene"},
    {"wait": 3.1}, {"dump": "scene"}, {"dump": "host"}, {"dump": "log"}
  ])", TempDir("pub_splash"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 4u);
  EXPECT_TRUE(Shown(scenes[0], "Canvas/Splash"));
  EXPECT_FALSE(Shown(scenes[0], "Canvas/Splash/policy"));
  EXPECT_TRUE(Shown(scenes[1], "Canvas/Splash/policy")) << "3 s after the first frame";
  EXPECT_FALSE(Shown(scenes[2], "Canvas/Splash")) << "the second showing hides the splash at once";
  EXPECT_TRUE(Shown(scenes[2], "Canvas/Welcome/EnterButton"));
  EXPECT_FALSE(Shown(scenes[3], "Canvas/Splash/policy"));
  // The single host dump comes after both loads, so it holds the pair of calls twice, once per
  // showing.
  EXPECT_EQ(HostMethods(r.Dumps("host")[0]),
            (std::vector<std::string>{"ShowAD_Panel", "SetGameName", "ShowAD_Panel", "SetGameName"}));
  // Held in a variable so that the lines the loop refers to live until it ends.
  const auto logs = r.Dumps("log");
  for (const auto& line : logs[0]["lines"])
    EXPECT_TRUE(line != "!isNoFirst" && line != "policyShow") << line << ": the splash switched the log off first";
}

TEST(PublishingSession, SettingsEntriesTakeTheHostsValuesOrHide) {
  // The first pair of dumps is taken before the host answers. The three answers then cover an
  // ordinary value, an empty one and "-1", and a frame passes before the entries are dumped again.
  auto r = RunSession(R"([
    {"load": "MainMenu"}, {"frames": 2}, {"settings": true}, {"wait": 0.6}, {"dump": "scene"}, {"dump": "host"},
    {"host": {"object": "EmailEntry", "message": "setEmail", "value": "help"}},
    {"host": {"object": "PolicyEntry", "message": "setPolicy", "value": ""}},
    {"host": {"object": "MoreGameEntry", "message": "setMoreGame", "value": "-1"}},
    {"frames": 1}, {"dump": "scene"},
    {"click": "Canvas/SettingPanel/PolicyEntry"}, {"dump": "host"}
  ])", TempDir("pub_settings"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  auto host = r.Dumps("host");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(LabelText(scenes[0], "Canvas/SettingPanel/EmailEntry"), "客服邮箱：service@lanehold.example")
      << "no answer yet: the authored text";
  nlohmann::json asked = nlohmann::json::array();
  // The ad call is left out so that the comparison covers just the three requests. Each passes the
  // object and message names that the host's answer in the script is addressed to.
  for (const auto& c : host[0]["calls"])
    if (c["method"] != "ShowAD_YS") asked.push_back(c);
  EXPECT_EQ(asked, nlohmann::json::parse(R"([
    {"method": "SetEmail", "args": ["EmailEntry", "setEmail", "-1"]},
    {"method": "SetPolicy", "args": ["PolicyEntry", "setPolicy", "-1"]},
    {"method": "SetMoreGame", "args": ["MoreGameEntry", "setMoreGame", "-1"]}])"));
  EXPECT_EQ(LabelText(scenes[1], "Canvas/SettingPanel/EmailEntry"), "客服邮箱：help@lanehold.example");
  EXPECT_EQ(LabelText(scenes[1], "Canvas/SettingPanel/PolicyEntry/Label"), "") << "the empty text is a value";
  // "-1" as an answer hides the entry, whereas the empty string above leaves its entry shown with
  // a blank label.
  EXPECT_FALSE(Shown(scenes[1], "Canvas/SettingPanel/MoreGameEntry"));
  // The second host dump lists just the calls made since the first one. The click also proves that
  // the entry still works with its label blank.
  EXPECT_EQ(HostMethods(host[1]), std::vector<std::string>{"Policy"});
}

TEST(PublishingSession, RewardedVideoUnlocksTheSpeedUpOnlyWhenTheHostReportsIt) {
  // No frame runs between the host's callback and the next dump, so the lock has to disappear
  // within the callback itself.
  auto r = RunSession(R"([
    {"load": "FightScene1"}, {"frames": 2},
    {"click": "Canvas/RewardSpeedUp/Lock"}, {"frames": 2}, {"dump": "scene"}, {"dump": "host"},
    {"host": {"object": "ADSS", "message": "RVCallBack"}}, {"dump": "scene"},
    {"click": "Canvas/RewardSpeedUp/Go"}, {"frames": 1}, {"dump": "scene"}
  ])", TempDir("pub_reward"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(HostMethods(r.Dumps("host")[0]), std::vector<std::string>{"ShowAD_JL"});
  EXPECT_TRUE(Shown(scenes[0], "Canvas/RewardSpeedUp/Lock")) << "asking is not watching";
  EXPECT_FALSE(Shown(scenes[1], "Canvas/RewardSpeedUp/Lock"));
  EXPECT_EQ(testsupport::Mgr(scenes[2], "GameMgr")["gameSpeed"], 2);
}

}  // namespace
