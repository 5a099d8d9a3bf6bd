// Counts the player keeps stop at their type's limits instead of wrapping.
#include "engine/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Pins down SaturatingAdd at the edges of several number types: a sum outside the range gives the
// nearest limit, and float results stay finite even for infinite or NaN input.
TEST(SaturatingAdd, WholeNumbersStopAtTheLimits) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Row {
    int a, b, sum;
  } rows[] = {
      {2, 3, 5},           {2147483600, 50, 2147483647}, {kMax, kMax, kMax},  {kMax, -1, kMax - 1},
      {kMin, -1, kMin},    {kMin, kMax, -1},             {-5, -7, -12},       {0, kMin, kMin},
  };
  // 2147483600 + 50 would be 2147483650, three above the int maximum, so the limit comes back.
  // kMin + kMax is -1 and needs no limiting.
  for (auto& r : rows) EXPECT_EQ(engine::SaturatingAdd(r.a, r.b), r.sum) << r.a << " + " << r.b;
  // The true sum 4294968000 does not fit; plain unsigned addition would wrap to 704.
  EXPECT_EQ(engine::SaturatingAdd<std::uint32_t>(4294967000u, 1000u), 4294967295u);
  EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(INT64_MAX, 1), INT64_MAX);
  // Breaks the build if the function can no longer be used in constant expressions.
  static_assert(engine::SaturatingAdd(1, 2) == 3);
}

TEST(SaturatingAdd, FloatsStayFinite) {
  constexpr float kMax = std::numeric_limits<float>::max();
  EXPECT_EQ(engine::SaturatingAdd(1.5f, 2.f), 3.5f);
  EXPECT_EQ(engine::SaturatingAdd(kMax, kMax), kMax);
  EXPECT_EQ(engine::SaturatingAdd(-kMax, -kMax), -kMax);
  EXPECT_EQ(engine::SaturatingAdd(10.f, std::numeric_limits<float>::infinity()), kMax);
  // Comparisons with NaN are false, so limiting by range alone would not catch this addend.
  EXPECT_EQ(engine::SaturatingAdd(10.f, std::nanf("")), 10.f);
}

}  // namespace
