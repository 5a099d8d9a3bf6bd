#include <gtest/gtest.h>

#include "game/cards/UIMgr.h"

namespace {

using enum SimResType;

std::shared_ptr<RoleAbConf> Conf(const char* name, std::initializer_list<std::pair<SimResType, float>> costs) {
  auto c = std::make_shared<RoleAbConf>();
  c->roleName = name;
  for (auto& [t, n] : costs) c->resCostList.push_back(std::make_shared<SimRes>(t, n));
  return c;
}

// Food cards first, then wood, then gold, then cards paying only in other kinds; cheapest first
// within a kind; ties keep the input order.
TEST(UIMgr, SortRoleAbConfsOrdersByKindThenCheapestStably) {
  std::vector<std::shared_ptr<RoleAbConf>> in{
      Conf("goldAndFood", {{食物, 1}, {黄金, 5}}),
      Conf("stoneOnly", {{石头, 1}}),
      Conf("food50a", {{食物, 50}}),
      Conf("wood10", {{木头, 10}}),
      Conf("noCost", {}),
      Conf("food25", {{食物, 75}, {食物, 25}}),
      Conf("food50b", {{食物, 50}}),
      Conf("energy", {{能量, 0}}),
  };
  std::vector<std::string> names;
  for (auto& c : UIMgr::SortRoleAbConfs(in)) names.push_back(c->roleName);
  EXPECT_EQ(names, (std::vector<std::string>{"food25", "food50a", "food50b", "wood10", "goldAndFood", "energy",
                                             "stoneOnly", "noCost"}));
}

}  // namespace
