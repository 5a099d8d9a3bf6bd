// The sandbox level: every character of the roster in a minute of mixed battle, on both sides.
// A character added to content/Role/FightRole/Prefab/ must be added to the sandbox too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/Session.h"

namespace {

// Reads the expected names from the conf.json files on disk, then plays the sandbox script and
// looks for each name among the units of its six dumps. A new character folder therefore extends
// the expectation by itself, and the test fails until the sandbox fields that character.
std::set<std::string> RosterNames() {
  std::set<std::string> names;
  for (auto& folder : std::filesystem::directory_iterator(std::string(LANEHOLD_SOURCE_CONTENT) + "/Role/FightRole/Prefab")) {
    std::ifstream in(folder.path() / "conf.json");
    // A folder without a conf.json leaves the stream unopened and is skipped.
    if (in) names.insert(nlohmann::json::parse(in)["roleName"].get<std::string>());
  }
  return names;
}

TEST(Sandbox, EveryCharacterTakesPartInAMinuteOfBattle) {
  auto r = testsupport::RunSession(testsupport::ScriptPath("roster_sandbox.json"), testsupport::TempDir("sandbox"),
                                   {"--every-level"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto scenes = r.Dumps("scene");
  ASSERT_EQ(scenes.size(), 6u);
  const std::string anchor = "GameMgr/roleGo/";
  std::set<std::string> seen;
  for (auto& scene : scenes)
    for (auto& o : scene["objects"]) {
      std::string path = o["path"];
      // Keeps direct children of roleGo only: "GameMgr/roleGo/A" passes,
      // "GameMgr/roleGo/A/roleRole" has a further slash and is skipped.
      if (path.rfind(anchor, 0) != 0 || path.find('/', anchor.size()) != std::string::npos) continue;
      seen.insert(o["name"].get<std::string>());
      // is_number comes first because get<double> throws on a null.
      for (auto& v : o["world"]) EXPECT_TRUE(v.is_number() && std::isfinite(v.get<double>())) << path;
    }
  // Names are pooled over all dumps, so a unit that falls early still counts.
  for (auto& name : RosterNames()) EXPECT_TRUE(seen.count(name)) << name << " never appears in the sandbox";
  EXPECT_FALSE(testsupport::Shown(scenes.back(), "LaneBattle/BattleCanvas/LossUI")) << "the defence holds for the minute";
}

}  // namespace
