/*
 * Pins down the arithmetic of the resource stock on plain lists, without a world or a scene. It
 * covers building a stock from a type table and start records, checking and paying costs, counting
 * a displayed copy towards the real stock and turning amounts into bar text. The two helpers make
 * new records on every call, so a test can change one stock without touching another.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/sim/ResStock.h"

namespace {

// Order and repeated types are kept as written, which the cases that list a type twice depend on.
SimResList Res(std::initializer_list<std::pair<SimResType, float>> l) {
  SimResList out;
  for (auto& [t, n] : l) out.push_back(std::make_shared<SimRes>(t, n));
  return out;
}

SimResTypeConf Table(std::initializer_list<SimResType> types) {
  SimResTypeConf t;
  for (auto ty : types) {
    SimResTypeClass row;
    row.resType = ty;
    t.simResTypeList.push_back(row);
  }
  return t;
}

using enum SimResType;

TEST(ResStock, BuildFollowsTableOrderFirstStartRecordAndSkipsUnlisted) {
  auto table = Table({黄金, 食物, 木头, 石头, 能量});
  // The table decides the order, so 木头 comes last though it is given first. 黄金 keeps its record
  // even with an amount of 0, while 石头 and 能量 have no start record and get none.
  auto stock = BuildResList(table, Res({{木头, 5}, {食物, 50}, {木头, 99}, {黄金, 0}}));
  ASSERT_EQ(stock.size(), 3u);
  EXPECT_EQ(stock[0]->simResType, 黄金);
  EXPECT_EQ(stock[1]->simResType, 食物);
  EXPECT_EQ(stock[1]->resNum, 50);
  EXPECT_EQ(stock[2]->simResType, 木头);
  EXPECT_EQ(stock[2]->resNum, 5);  // the first record of a type counts
  EXPECT_EQ(FindRes(stock, 石头), nullptr);
  auto shown = CopyResList(stock);
  shown[1]->resNum = 1;
  EXPECT_EQ(stock[1]->resNum, 50) << "the displayed copy holds records of its own";
}

TEST(ResStock, AffordSpendGain) {
  struct Case {
    const char* what;
    SimResList costs;
    bool affordable;
  } cases[] = {
      {"no costs", {}, true},
      {"equal amount", Res({{食物, 50}}), true},
      {"one over", Res({{食物, 50.5f}}), false},
      {"every cost counts", Res({{食物, 10}, {木头, 6}}), false},
      {"type not in stock", Res({{石头, 1}}), false},
      {"zero of a type not in stock", Res({{石头, 0}}), true},
      {"a type listed twice counts its total", Res({{食物, 30}, {食物, 30}}), false},
      {"a total equal to the stock", Res({{食物, 20}, {木头, 5}, {食物, 30}}), true},
      {"a total just over the stock", Res({{食物, 25}, {食物, 25.5f}}), false},
      {"a refund entry lowers the total", Res({{食物, 60}, {食物, -10}}), true},
  };
  for (auto& c : cases) {
    // Costs are summed by type before they are compared with the 50 食物 and 5 木头: 30 + 30 = 60 is
    // too much, while 60 - 10 = 50 just fits.
    auto stock = Res({{食物, 50}, {木头, 5}});
    EXPECT_EQ(CanAfford(stock, c.costs), c.affordable) << c.what;
  }
  auto stock = Res({{食物, 10}, {木头, 5}});
  // 10 - 4 - 8 = -2. The cost in 石头 finds no record and is passed over, as is the gain below, so
  // the stock still has two entries.
  SpendRes(stock, Res({{食物, 4}, {食物, 8}, {石头, 3}}));
  EXPECT_EQ(stock[0]->resNum, -2) << "spending never clamps";
  GainRes(stock, 木头, 2.5f);
  GainRes(stock, 石头, 9);
  EXPECT_EQ(stock[1]->resNum, 7.5f);
  EXPECT_EQ(stock.size(), 2u);
}

// The bar counts the displayed amount by 0.1 a frame and shows it truncated.
TEST(ResStock, DisplayedStockCountsAndBarTruncates) {
  auto real = Res({{黄金, 10}});
  auto shown = Res({{黄金, 0}});
  std::vector<std::string> bar;
  int frames = 0;
  while (shown[0]->resNum != real[0]->resNum && frames < 200) {
    StepShownRes(shown, real);
    bar.push_back(ResBarText(shown[0]->resNum));
    ++frames;
  }
  EXPECT_EQ(shown[0]->resNum, 10.f);
  // Adding 0.1 in floats is inexact, so the number of frames may be off by a little, yet the end
  // value is exact because the last step snaps.
  EXPECT_NEAR(frames, 100, 2);
  EXPECT_EQ(bar.front(), "0");
  EXPECT_EQ(bar[10], "1");

  real[0]->resNum = 7;  // a spend of 3
  shown[0]->resNum = 10;
  StepShownRes(shown, real);
  EXPECT_FLOAT_EQ(shown[0]->resNum, 9.9f);
  EXPECT_EQ(ResBarText(shown[0]->resNum), "9");

  real[0]->resNum = 10;
  shown[0]->resNum = 9.95f;
  StepShownRes(shown, real);
  EXPECT_EQ(shown[0]->resNum, 10.f) << "within 0.1 it snaps";

  // Truncation goes towards zero, and -0.5 shows as 0 without a minus sign.
  struct { float v; const char* text; } texts[] = {{0, "0"}, {-0.5f, "0"}, {-2.7f, "-2"}, {123456.9f, "123456"}};
  for (auto& t : texts) EXPECT_EQ(ResBarText(t.v), t.text) << t.v;
}

// Stock from content or long play that outgrows every type still adds and shows without overflow.
TEST(ResStock, HugeStockStaysFiniteAndShows) {
  auto stock = Res({{黄金, 3e38f}});
  // The sum of 6e38 is beyond the float range of about 3.4e38, so it must stop at the largest
  // float instead of becoming infinite.
  GainRes(stock, 黄金, 3e38f);
  EXPECT_EQ(stock[0]->resNum, std::numeric_limits<float>::max());
  EXPECT_EQ(ResBarText(1e30f), "1e+30");
  EXPECT_EQ(ResBarText(-1e30f), "-1e+30");
  EXPECT_EQ(ResBarText(std::numeric_limits<float>::infinity()), "");
  EXPECT_EQ(ResBarText(0x1p62f), "4611686018427387904") << "below 2^63: shown in full";
}

}  // namespace
