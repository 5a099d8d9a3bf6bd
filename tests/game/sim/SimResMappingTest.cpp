/*
 * Checks the three lookups between kinds of work, resource and building against a small hand-built
 * table. Row fills one line of it, Table sets the lines in a fixed order, and each check asks for
 * a fresh Table, so no case can disturb another. Row order carries meaning: lists come back in it,
 * and the single resource of a work depends on which matching row is last.
 */
#include "game/sim/SimResMapping.h"

#include <gtest/gtest.h>

namespace simresmappingtest {

SimResTypeClass Row(SimWorkType work, SimResType res, std::vector<SimBuildType> builds) {
  SimResTypeClass row;
  row.simWorkType = work;
  row.resType = res;
  row.buildTypeList = std::move(builds);
  return row;
}

// Two rows of mining (gold from mines, then stone from mines and houses), food from bushes and
// pastures; no row for energy.
SimResTypeConf Table() {
  SimResTypeConf t;
  // The two mining rows stand apart with food between them, so a lookup that stopped at its first
  // match would miss stone. 金矿 is in both: mining lists it twice, and it yields gold and then
  // stone.
  t.simResTypeList = {Row(SimWorkType::挖矿, SimResType::黄金, {SimBuildType::金矿}),
                      Row(SimWorkType::食物, SimResType::食物, {SimBuildType::浆果丛, SimBuildType::牧场}),
                      Row(SimWorkType::挖矿, SimResType::石头, {SimBuildType::金矿, SimBuildType::住房})};
  return t;
}

TEST(SimResMapping, WorkToBuildListsEveryRowOfTheWorkInOrder) {
  struct Case {
    SimWorkType work;
    std::vector<SimBuildType> builds;
  } cases[] = {
      {SimWorkType::挖矿, {SimBuildType::金矿, SimBuildType::金矿, SimBuildType::住房}},
      {SimWorkType::食物, {SimBuildType::浆果丛, SimBuildType::牧场}},
      {SimWorkType::能量, {}},
  };
  for (auto& c : cases) EXPECT_EQ(WorkToBuild(Table(), c.work), c.builds) << engine::EnumName(c.work);
}

TEST(SimResMapping, WorkToResTakesTheLastRowAndGoldWithoutOne) {
  struct Case {
    SimWorkType work;
    SimResType res;
  } cases[] = {{SimWorkType::挖矿, SimResType::石头}, {SimWorkType::食物, SimResType::食物}, {SimWorkType::能量, SimResType::黄金}};
  for (auto& c : cases) EXPECT_EQ(WorkToRes(Table(), c.work), c.res) << engine::EnumName(c.work);
}

TEST(SimResMapping, BuildToResListsTheResourceOfEveryRowWithTheBuilding) {
  struct Case {
    SimBuildType build;
    std::vector<SimResType> res;
  } cases[] = {{SimBuildType::金矿, {SimResType::黄金, SimResType::石头}},
               {SimBuildType::牧场, {SimResType::食物}},
               {SimBuildType::主城, {}}};
  for (auto& c : cases) EXPECT_EQ(BuildToRes(Table(), c.build), c.res) << engine::EnumName(c.build);
}

}  // namespace simresmappingtest
