// A character the level puts on the field at the start holds its cell like a placed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Returns a null value both when the dump has no grid and when no cell bears the name, so callers
// check for null before reading fields.
json CellNamed(const json& scene, const std::string& name) {
  json grid = testsupport::FirstWith(scene, "GridMgr");
  if (grid.is_null()) return nullptr;
  for (auto& cell : grid["components"]["GridMgr"]["GridList"])
    if (cell["gridName"] == name) return cell;
  return nullptr;
}

// Counts objects that are tagged team1 and also hold a RoleAbCo, so other objects with that tag
// are left out.
int StartingPlayerUnits(const json& scene) {
  int n = 0;
  for (auto& o : scene["objects"])
    if (o["tag"] == "team1" && o["components"].contains("RoleAbCo")) ++n;
  return n;
}

TEST(StartingRoleSession, AStartingCharacterIsListedOnceInItsCell) {
  std::string content = testsupport::ShippedContentCopy("startcontent");
  std::string level = content + "/Level/Conf/level0.json";
  json j = json::parse(std::ifstream(level));
  j["initRoleConf"] = {{{"roleAbConf", "Role/FightRole/Prefab/LowSlime/conf"}, {"gridPosList", {{1, 2}}}}};
  // The temporary stream closes at the end of the statement, so the changed level is fully written
  // before the session reads it.
  std::ofstream(level) << j.dump();

  auto r = testsupport::RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"dump": "scene"},
      {"choose": "低阶史莱姆"}, {"startBattle": true}, {"frames": 2},
      {"place": {"role": "低阶史莱姆", "cell": [1, 2]}}, {"frames": 3}, {"dump": "scene"}])",
                                   testsupport::TempDir("startrun"), {"--content", content});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  ASSERT_EQ(s.size(), 2u);
  // The level and the script give the cell as (column 1, row 2), while cell names put the row
  // first, hence 2_1.
  json cell = CellNamed(s[0], "2_1");
  ASSERT_FALSE(cell.is_null());
  EXPECT_EQ(cell["haveRole"], true);
  EXPECT_EQ(cell["placeRoleList"], json::array({"GameMgr/roleGo/低阶史莱姆"})) << "set up twice, listed once";
  // The second dump follows an attempt to place the same character on that cell, so a count of 1
  // is the starting one alone.
  EXPECT_EQ(StartingPlayerUnits(s[1]), 1) << "its cell refuses a second character";
}

}  // namespace
