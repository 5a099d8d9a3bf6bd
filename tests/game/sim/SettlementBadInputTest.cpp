// Bad settlement content and saves: `lanehold check` names file and field; at run time a starting
// building without a free spot is left out with a log line, and a save naming an unknown
// building or worker kind loads without that entry and keeps it.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Session.h"
#include "support/Settlement.h"

namespace settlementbadinput {

using nlohmann::json;

// Builds a patch that lists the same hall n times. A hall covers 4 cells, so 36 would equal the
// grid's 144 cells and 37 ask for 148.
json Halls(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back("Build/Conf/MainHall");
  return {{"simBuildConfList", list}};
}

TEST(SettlementBadInput, CheckNamesFileAndField) {
  // The file named in the message need not be the patched one: the 37 halls go into
  // Build/Init/settlement20, but the complaint names the level that uses that list. Indexes in
  // messages count from zero, so buildNeighbor[1] is the second offset.
  struct Case {
    const char* what;
    std::string file;
    json patch;
    std::vector<std::string> says;
  } cases[] = {
      {"a footprint beyond every grid", "Build/Conf/House", {{"buildNeighbor", {{1, 0}, {20, 0}}}},
       {"Build/Conf/House.json: ", ": buildNeighbor[1]: the offset (20, 0) reaches outside every settlement grid (the largest has 16 x 9 cells)"}},
      {"more starting buildings than cells", "Build/Init/settlement20", Halls(37),
       {"Level/Conf/settlement20.json: ", ": simInitBuildConf: its starting buildings cover 148 cells, more than the settlement grid's 144"}},
      {"a worker kind without its template", "Role/SimRole/Conf/Miner", {{"simRoleAb", {{"roleName", "幽灵矿工"}}}},
       {"Role/SimRole/Conf/Miner.json: ", ": simRoleAb.roleName: no worker template named \"幽灵矿工\" in Role/SimRole/Prefab/"}},
      {"an animal kind without its template", "Animal/Conf/Sheep", {{"simAnimal", {{"animalName", "独角兽"}}}},
       {"Animal/Conf/Sheep.json: ", ": simAnimal.animalName: no animal template named \"独角兽\" in Animal/Prefab/"}},
      {"an unknown building kind", "Level/Conf/settlement21", {{"levelRewardSimBuild", {"Build/Conf/Castle"}}},
       {"Level/Conf/settlement21.json: ", "levelRewardSimBuild"}},
  };
  for (auto& c : cases) {
    // Each case gets its own patch on the settlement content, so its message cannot come from
    // another case's mistake.
    std::string content = testsupport::SettlementContent("check", "Level/Conf/settlement20", {{c.file, c.patch}});
    auto r = testsupport::RunLanehold({"check", "--content", content});
    EXPECT_EQ(r.exitCode, 1) << c.what;
    std::string all;
    // Output lines and error text are joined, so it does not matter which of them carries the
    // message.
    for (auto& l : r.lines) all += l + "\n";
    all += r.err;
    // The parts are searched for one by one, which leaves open what the check prints between the
    // file and the field.
    for (auto& part : c.says) EXPECT_NE(all.find(part), std::string::npos) << c.what << ": " << part << "\n" << all;
  }
}

TEST(SettlementBadInput, AStartingBuildingWithoutAFreeSpotIsLeftOutWithALogLine) {
  // 33 halls cover 132 of the 144 cells: the check lets them pass, random spots leave some out.
  std::string content = testsupport::SettlementContent("crowded", "Level/Conf/settlement20", {{"Build/Init/settlement20", Halls(33)}});
  auto r = testsupport::RunSession("[" + testsupport::SettlementStart() + R"(, {"dump": "scene"}, {"dump": "log"}])",
                                   testsupport::SettlementData("crowded", {"主城"}, {"稻草工人"}), {"--content", content});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json scene = r.Dumps("scene").at(0);
  auto lines = r.Dumps("log").at(0)["lines"];
  // The count relies on one log line per building left out, with exactly this wording.
  int skipped = int(std::count(lines.begin(), lines.end(), "starting building \"主城\" found no free spot and is left out"));
  std::size_t placed = testsupport::Mgr(scene, "SimMgr")["buildList"].size();
  // This holds for any random spots: on 16 x 9 cells at most 8 * 4 = 32 halls of 2 x 2 fit, as one
  // row is always left over, so at least one of the 33 is skipped. How many more are skipped
  // varies, hence only the sum is fixed below.
  EXPECT_GT(skipped, 0);
  EXPECT_EQ(placed + std::size_t(skipped), 33u);
  EXPECT_EQ(testsupport::ObjectsWith(scene, "主城").size(), placed) << "the left-out ones are switched off";
}

TEST(SettlementBadInput, AnUnknownSavedKindIsSkippedAndKept) {
  // The unknown names stand in the middle of one list and at the head of the other, so skipping
  // them must neither end the loading nor lose the entries that follow.
  std::string data = testsupport::SettlementData("unknown", {"小树木", "城堡", "小金矿"}, {"幽灵工人", "稻草工人"});
  auto r = testsupport::RunSession("[" + testsupport::SettlementStart() + R"(, {"dump": "scene"}, {"dump": "log"}, {"dump": "save"}])",
                                   data, {"--content", testsupport::SettlementContent("unknown", "Level/Conf/settlement20")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  json scene = r.Dumps("scene").at(0);
  std::vector<std::string> cards;
  for (auto& c : testsupport::ObjectsWith(scene, "BuildCardCo")) cards.push_back(c["components"]["BuildCardCo"]["buildName"]);
  EXPECT_EQ(cards, (std::vector<std::string>{"小树木", "小金矿"}));
  EXPECT_EQ(testsupport::ObjectsWith(scene, "SimRoleCardCo").size(), 0u) << "the worker page is hidden";
  // With no worker cards to read, the kinds are counted on the manager instead: of the two saved
  // names only 稻草工人 is known.
  EXPECT_EQ(testsupport::Mgr(scene, "SimMgr")["simRoleConfList"].size(), 1u);
  auto lines = r.Dumps("log").at(0)["lines"];
  for (const char* line : {"save: buildList: unknown building \"城堡\" skipped", "save: simRoleList: unknown worker \"幽灵工人\" skipped"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << lines.dump();
  json player = testsupport::PlayerRecord(r.Dumps("save").at(0));
  // Skipping affects what is loaded, not the record: the unknown names stay at their old places,
  // so content that knows them could still use them.
  EXPECT_EQ(player["buildList"], json({"小树木", "城堡", "小金矿"}));
  EXPECT_EQ(player["simRoleList"], json({"幽灵工人", "稻草工人"}));
}

}  // namespace settlementbadinput
