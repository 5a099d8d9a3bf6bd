// Where the game sits in a window of any shape, and where a pointer lands in it.
#include <gtest/gtest.h>

#include <array>

#include "lanehold/desktop/Viewport.h"

namespace {

using lanehold::desktop::Viewport;

// Pins the placement as whole drawable pixels, including a 0 by 0 window, which must give an empty
// rectangle.
TEST(Viewport, LetterboxKeepsTheLargestCentredSixteenByNineArea) {
  struct Case {
    const char* what;
    int drawableW, drawableH;
    Viewport want;  // x, y, width, height
  };
  // At 1000 by 1000 the width limits: 1000 * 9 / 16 = 562.5 is cut to 562, and the 438 rows left
  // over put y at 219.
  const Case cases[] = {
      {"exactly 16:9", 1280, 720, {0, 0, 1280, 720}},
      {"wider: bars left and right", 1920, 720, {320, 0, 1280, 720}},
      {"taller: bars above and below", 1280, 1024, {0, 152, 1280, 720}},
      {"odd leftover pixel goes right", 1281, 720, {0, 0, 1280, 720}},
      {"not a whole number of 16:9 steps", 1000, 1000, {0, 219, 1000, 562}},
      {"a doubled display", 2560, 1440, {0, 0, 2560, 1440}},
      {"minimised", 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Viewport v = Viewport::Letterbox(c.drawableW, c.drawableH, 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{v.x, v.y, v.width, v.height}), (std::array{c.want.x, c.want.y, c.want.width, c.want.height}))
        << c.what;
  }
}

TEST(Viewport, WindowPointsMapIntoTheGameAreaWithYUp) {
  struct Case {
    const char* what;
    int drawableW, drawableH;
    // Window positions are multiplied by this before the bars, which are in pixels, come off.
    float pixelsPerPoint;
    float windowX, windowY;
    // Not clamped: in the tall window y = 100 lies 52 pixels above the area starting at 152, so it
    // maps to 720 + 52 = 772.
    engine::Vec2 want;
    // The left and top edges count as inside, the right edge does not, so x = 320 is in and x =
    // 1600 is out.
    bool inside;
  };
  const Case cases[] = {
      {"top-left corner of an exact window", 1280, 720, 1, 0, 0, {0, 720}, true},
      {"centre of an exact window", 1280, 720, 1, 640, 360, {640, 360}, true},
      {"left bar of a wide window", 1920, 720, 1, 100, 360, {-220, 360}, false},
      {"just inside the left bar", 1920, 720, 1, 320, 360, {0, 360}, true},
      {"right edge is outside", 1920, 720, 1, 1600, 360, {1280, 360}, false},
      {"top bar of a tall window", 1280, 1024, 1, 640, 100, {640, 772}, false},
      {"bottom row of a tall window", 1280, 1024, 1, 640, 871, {640, 1}, true},
      {"doubled display: window points are half the pixels", 2560, 1440, 2, 640, 360, {1280, 720}, true},
      {"doubled tall display", 2560, 2000, 2, 640, 140, {1280, 1440}, true},
  };
  for (const Case& c : cases) {
    Viewport v = Viewport::Letterbox(c.drawableW, c.drawableH, c.pixelsPerPoint);
    // ToGame must give a position for points in the bars too; only Contains tells them apart.
    engine::Vec2 p = v.ToGame(c.windowX, c.windowY);
    EXPECT_FLOAT_EQ(p.x, c.want.x) << c.what;
    EXPECT_FLOAT_EQ(p.y, c.want.y) << c.what;
    EXPECT_EQ(v.Contains(c.windowX, c.windowY), c.inside) << c.what;
  }
}

}  // namespace
