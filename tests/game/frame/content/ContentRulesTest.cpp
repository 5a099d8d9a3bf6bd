// The game's content rules name the file, object and field of each problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "support/Session.h"

namespace {

namespace fs = std::filesystem;

// A copy of the frame test content with some files replaced.
std::string BrokenCopy(const std::map<std::string, std::string>& files) {
  std::string dir = testsupport::TempDir("content");
  fs::copy(std::string(LANEHOLD_TEST_DATA) + "/frame", dir, fs::copy_options::recursive);
  for (auto& [rel, text] : files) {
    fs::create_directories(fs::path(dir + "/" + rel).parent_path());
    std::ofstream(dir + "/" + rel) << text;
  }
  return dir;
}

bool Has(const std::vector<std::string>& problems, const std::string& text) {
  for (auto& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

TEST(ContentRules, FrameTestContentPasses) {
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/frame"));
  auto problems = engine::ContentChecks::Run(store);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ContentRules, NameFileObjectAndField) {
  const std::string wave = R"({"waveTime": %T, "waveRoleList": [{"roleAb": "Role/zombie", "roleNum": 1}], "waveId": %I})";
  auto w = [&](int id, int t) {
    std::string s = wave;
    s.replace(s.find("%T"), 2, std::to_string(t));
    s.replace(s.find("%I"), 2, std::to_string(id));
    return s;
  };
  std::string dir = BrokenCopy({
      {"Role/zombie2.json", R"({"type": "RoleAbConf", "roleName": "僵尸", "roleImg": null, "roleType": "",
        "roleWeight": 0, "roleAbilityInit": {"hpMax": 1, "damage": 0, "knockBack": 0, "armor": 0, "speed": 0,
        "roleSpecialTypeList": []}, "placeGrid": true, "gridTypeList": [], "cardCD": 0, "resCostList": [],
        "skillList": [], "roleIntro": ""})"},
      {"Level/Conf/level1.json", R"({"type": "LevelConf", "levelId": 1, "levelName": "x", "gameMode": "Vorn普通",
        "startSimRes": [], "waveList": [)" + w(0, 10) + "," + w(2, 5) + "]}"},
      {"Level/Conf/level1b.json", R"({"type": "LevelConf", "levelId": 1, "levelName": "y", "gameMode": "Vorn普通",
        "startSimRes": [], "waveList": []})"},
      {"Build/Conf/tree.json", R"({"type": "SimBuildConf", "simBuild": {"buildName": "小树木", "buildType": "树木",
        "buildHp": 10, "isAsset": true, "simBuildReturnResList": []}, "buildNeighbor": [], "buildImg": null,
        "cardCD": 2, "resCostList": [], "buildIntro": "", "buildCost": 3})"},
      {"roleprefabs.an", R"({"type": "AssetBundle", "assets": {"兔兔": {"type": "Template", "root": {"name": "别的"}}}})"},
  });
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(dir));
  auto problems = engine::ContentChecks::Run(store);
  std::string all;
  for (auto& p : problems) all += p + "\n";
  struct Case { const char* text; } cases[] = {
      {"Role/zombie2.json: zombie2: roleName: \"僵尸\" is already used by Role/zombie.json"},
      {"Level/Conf/level1.json: level1: waveList[1].waveId: is 2, must equal its position 1"},
      {"Level/Conf/level1.json: level1: waveList[1].waveTime: is 5, earlier than the wave before it (10)"},
      {"Level/Conf/level1b.json: level1b: levelId: \"1\" is already used by Level/Conf/level1.json"},
      {"Build/Conf/tree.json: tree: buildCost: unknown field"},
      {"Build/Conf/tree.json: tree: simBuild.buildGo: no template"},
      {"roleprefabs.an: 兔兔: root.name: is \"别的\", must equal the entry name"},
  };
  for (auto& c : cases) EXPECT_TRUE(Has(problems, c.text)) << c.text << "\nin:\n" << all;
}

TEST(ContentRules, GameContentNeedsTheLocalData) {
  std::string dir = BrokenCopy({});
  fs::remove(dir + "/Main/LocalData.json");
  engine::AssetStore store;
  ASSERT_TRUE(store.Open(dir));
  EXPECT_TRUE(Has(engine::ContentChecks::Run(store), "Main/LocalData: -: -: the local-data asset"));
}

}  // namespace
