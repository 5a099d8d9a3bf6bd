// Numbers as text: labels the player reads, and floats in dumps and saves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Json.h"
#include "engine/NumberText.h"

using namespace engine;

namespace {

// Checks floats turned into text, for labels through NumberText and for dumps through FloatJson.
// Both must give the shortest digits that read back as the same float, and both write minus zero
// as a plain 0. They part on values that are not finite: a label becomes empty, while a dump says
// null.
TEST(NumberText, ShortestFormAndWholeNumbersWrittenOut) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {
      {100000, "100000"},  // a cost, not "1e+05"
      {120, "120"},
      {7.5f, "7.5"},
      {0.1f, "0.1"},
      {-3, "-3"},
      {-0.0f, "0"},
      {0.0001f, "0.0001"},
      {16777216, "16777216"},
      {100000.5f, "100000.5"},
      {1e-7f, "1e-07"},
      {1e20f, "1e+20"},
      {std::numeric_limits<float>::infinity(), ""},
      {std::nanf(""), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.v), c.text) << c.text;
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-12), "-12");
  EXPECT_EQ(NumberText(std::size_t{45}), "45");
  for (const Case& c : cases) {
    // Infinity and NaN give empty text, which std::stof would refuse by throwing.
    if (std::isfinite(c.v)) {
      EXPECT_EQ(std::stof(NumberText(c.v)), c.v) << c.text << " reads back";
    }
  }
}

TEST(NumberText, DumpedFloatsAreShortestAndReadBackExactly) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},   // not 0.10000000149011612
      {0.3f, "0.3"},
      {1.5f, "1.5"},
      {100000, "100000"},
      {-0.0f, "0"},
      {-2.25f, "-2.25"},
      {1e-7f, "1e-07"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::nanf(""), "null"},
  };
  for (const Case& c : cases) {
    std::string text = DumpLine(FloatJson(c.v));
    EXPECT_EQ(text, c.text);
    if (std::isfinite(c.v)) {
      // Minus zero passes although its sign is lost, since 0 == -0.0.
      EXPECT_EQ(Json::parse(text).get<float>(), c.v) << text;
    }
  }
  EXPECT_EQ(DumpLine(OJson{{"hp", FloatJson(0.7f)}, {"name", "史莱姆"}}), R"({"hp":0.7,"name":"史莱姆"})");
}

}  // namespace
