// Placing buildings on the settlement grid through the build bar, and the worker limit that
// houses raise, played through the pointer on the battle scene of a settlement level.
#include <gtest/gtest.h>

#include "support/Session.h"
#include "support/Settlement.h"

namespace settlementbuild {

using nlohmann::json;
using testsupport::Mgr;
using testsupport::Shown;

const std::vector<std::string> kOwned = {"主城", "小屋", "小树木", "牧场"};

/// A settlement level with no starting buildings and plenty of wood.
std::string EmptySettlement(const std::string& name) {
  // A null simInitBuildConf leaves the whole grid free, so the test alone decides which cells are
  // taken. The 100 木头 pay for a hall at 30 and a house at 12, which leaves 58.
  return testsupport::SettlementContent(
      name, "Level/Conf/settlement20",
      {{"Level/Conf/settlement20",
        {{"simInitBuildConf", nullptr},
         {"startSimRes", {{{"simResType", "黄金"}, {"resNum", 10}}, {{"simResType", "食物"}, {"resNum", 10}},
                          {{"simResType", "木头"}, {"resNum", 100}}}}}}});
}

// The path names the row before the column, the reverse of the arguments. Nothing is
// range-checked: columns run from 0 to 15, and Cell(16, 5) yields a path used to ask about a cell
// off the grid.
std::string Cell(int column, int row) { return "SimMgr/GridGo/row" + std::to_string(row) + "/cell" + std::to_string(column); }

std::vector<std::string> Placed(const json& scene) {
  std::vector<std::string> out;
  json hub = Mgr(scene, "SimMgr");
  for (auto& b : hub["buildList"]) out.push_back(b["buildName"]);
  return out;
}

float Wood(const json& scene) { return testsupport::ResStock(scene, "木头"); }

TEST(SettlementBuild, FootprintsTakeFreeCellsOnTheGridAndHousesRaiseTheLimit) {
  // The hall covers (2,2) to (3,3). Each drag is held over its cell for a dump, then released.
  auto hold = [](const char* name, int c, int r, bool cancel) {
    // The card stays pressed while the scene is dumped, because the coloured cells and the
    // building state exist only during the drag.
    std::string s = R"(, {"press": {"buildCard": ")" + std::string(name) + R"("}}, {"move": {"to": {"simCell": [)" +
                    std::to_string(c) + "," + std::to_string(r) + R"(]}, "frames": 6}}, {"dump": "scene"})";
    // The secondary button is pressed and released while the drag is still held, so the primary
    // release that follows must place nothing.
    if (cancel) s += R"(, {"press": {"simCell": [0, 0]}, "button": "secondary"}, {"release": true, "button": "secondary"})";
    return s + R"(, {"release": true}, {"frames": 2}, {"dump": "scene"})";
  };
  // The cancelled drag comes before the successful one and aims at the same cells. Had it left a
  // building behind or kept the cells occupied, the last drop would fail.
  std::string steps = "[" + testsupport::SettlementStart() + R"(, {"dump": "scene"},
      {"build": {"name": "主城", "cell": [2, 2]}}, {"frames": 2}, {"dump": "scene"})" +
                      hold("小屋", 1, 2, false) + hold("小屋", 15, 5, false) + hold("小屋", 6, 6, true) +
                      hold("小屋", 6, 6, false) + "]";
  auto r = testsupport::RunSession(steps, testsupport::SettlementData("build", kOwned, {"稻草工人"}),
                                   {"--content", EmptySettlement("build")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto s = r.Dumps("scene");
  // One dump at the start, one after the hall and two for each of the four drags make ten. The
  // drags are thus held at 2, 4, 6 and 8, each with its result at the next index.
  ASSERT_EQ(s.size(), 10u);

  EXPECT_EQ(Mgr(s[0], "SimMgr")["workerNumMax"], 5);
  EXPECT_TRUE(Placed(s[0]).empty());
  EXPECT_EQ(Placed(s[1]), (std::vector<std::string>{"主城"}));
  EXPECT_EQ(Wood(s[1]), 70) << "the hall's price is paid";
  json hall = testsupport::FirstWith(s[1], "主城")["components"]["主城"];
  std::vector<std::string> cells;
  for (auto& g : hall["simGridList"]) cells.push_back(g["gridName"]);
  EXPECT_EQ(cells, (std::vector<std::string>{"2_2", "2_3", "3_2", "3_3"})) << "anchor first, then the offsets";
  EXPECT_EQ(testsupport::FirstWith(s[1], "主城")["world"], json({-10, -21, 0})) << "the footprint's centre";

  // A house covers its anchor and the cell to the right. At (1, 2) only the right half meets the
  // hall, yet both cells turn red; at (15, 5) the second cell would be column 16, so just one cell
  // can be coloured.
  struct Case {
    const char* what;
    int held, after;
    std::vector<std::string> red, green;
    bool placed;
  } cases[] = {
      {"over an occupied cell", 2, 3, {Cell(1, 2), Cell(2, 2)}, {}, false},
      {"over the grid's edge", 4, 5, {Cell(15, 5)}, {}, false},
      {"cancelled with the secondary button", 6, 7, {}, {Cell(6, 6), Cell(7, 6)}, false},
      {"on free cells", 8, 9, {}, {Cell(6, 6), Cell(7, 6)}, true},
  };
  for (auto& c : cases) {
    const json& held = s[c.held];
    EXPECT_EQ(Mgr(held, "SimBuildMgr")["isbuilding"], true) << c.what;
    // A cancelled drag still counts as buildable while it is held, so the expectation follows from
    // the green cells and not from whether a building is placed.
    EXPECT_EQ(Mgr(held, "SimBuildMgr")["canBuild"], c.green.size() > 0) << c.what;
    for (auto& cell : c.red) EXPECT_TRUE(Shown(held, cell + "/redBottom")) << c.what << ": " << cell;
    for (auto& cell : c.green) EXPECT_TRUE(Shown(held, cell + "/greenBottom")) << c.what << ": " << cell;
    EXPECT_FALSE(Shown(held, Cell(16, 5) + "/redBottom")) << c.what << ": a cell off the grid shows nothing";
    const json& after = s[c.after];
    EXPECT_EQ(Mgr(after, "SimBuildMgr")["isbuilding"], false) << c.what;
    // One cell of the footprint stands for the rest here: its colour has to go once the drag ends,
    // whether or not a house was placed.
    EXPECT_FALSE(Shown(after, c.red.empty() ? c.green[0] + "/greenBottom" : c.red[0] + "/redBottom")) << c.what;
    EXPECT_EQ(Placed(after).size(), c.placed ? 2u : 1u) << c.what;
    EXPECT_EQ(Wood(after), c.placed ? 58 : 70) << c.what;
  }
  EXPECT_EQ(Mgr(s[9], "SimMgr")["workerNumMax"], 8) << "5 and the house's 3";
  // GridList runs row by row with 16 cells each, so column 7 of row 6 is at 6 * 16 + 7 = 103. This
  // is the house's second cell, which shows that more than the anchor is marked.
  EXPECT_TRUE(Mgr(s[9], "SimGridMgr")["GridList"][6 * 16 + 7]["haveBuild"]);
}

TEST(SettlementBuild, WinningGrantsTheLevelsBuildingAndWorkerKinds) {
  // The Z key is the only input between the start and the dump, and it is enough to win the level.
  // The grants must be appended after the kinds already owned, and the level's id 20 recorded as
  // finished.
  auto r = testsupport::RunSession("[" + testsupport::SettlementStart() + R"(, {"key": "Z"}, {"frames": 2}, {"dump": "save"}])",
                                   testsupport::SettlementData("reward", {"小树木"}, {"稻草工人"}),
                                   {"--content", testsupport::SettlementContent("reward", "Level/Conf/settlement20")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json player = testsupport::PlayerRecord(r.Dumps("save").at(0));
  EXPECT_EQ(player["buildList"], json({"小树木", "小屋"}));
  EXPECT_EQ(player["simRoleList"], json({"稻草工人", "矿工"}));
  EXPECT_EQ(player["finishedLevelIdList"], json({20}));
}

}  // namespace settlementbuild
