// The desktop edition's drawing, checked on off-screen screenshots of a small scene. The software
// renderer gives the same pixels on every machine, so exact colours can be asserted.
#ifdef LANEHOLD_HAVE_DESKTOP
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/Session.h"

namespace {

const std::string kContent = std::string(LANEHOLD_TEST_DATA) + "/desktop";

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Rgba& c) {
  return o << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Picture() { if (surface_) SDL_FreeSurface(surface_); }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  /// x from the left, y from the top.
  Rgba At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

/// The off-screen screenshot `lanehold play` takes of a test scene after `after` seconds; the
/// path of the PNG, or empty (with the failure recorded) when the binary failed.
std::string ShotOf(const std::string& scene, const std::string& after) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string out = testsupport::TempDir(scene) + "/shot.png";
  auto r = testsupport::RunLanehold({"play", "--content", kContent, "--data-dir", testsupport::TempDir(scene + "data"),
                                     "--scene", scene, "--screenshot", out, "--after", after});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? out : std::string();
}

TEST(Desktop, ScreenshotDrawsSpritesShapesFlashSkeletonsMasksAndUi) {
  Picture pic(ShotOf("Shot", "0.06"));
  ASSERT_TRUE(pic.ok());
  ASSERT_EQ(pic.width(), 1280);
  ASSERT_EQ(pic.height(), 720);
  // 72 pixels a world unit (a camera 5 units tall each way on a 720-pixel screen).
  struct Case { const char* what; int x, y; Rgba want; };
  const Case cases[] = {
      {"background", 100, 300, {0, 0, 0, 255}},
      {"red rect sprite over a circle sorted behind it", 352, 360, {255, 0, 0, 255}},
      {"green circle shape", 640, 360, {0, 255, 0, 255}},
      {"outside the circle, inside its box", 640 - 68, 360 - 68, {0, 0, 0, 255}},
      {"blue PNG sprite", 928, 360, {0, 0, 255, 255}},
      {"PNG at full white fill phase", 928, 144, {255, 255, 255, 255}},
      {"UI image: 200 reference units at the lower left", 50, 670, {255, 255, 0, 255}},
      {"just past the UI image", 110, 670, {0, 0, 0, 255}},
      {"skeleton slot in its setup colour", 352, 620, {255, 0, 255, 255}},
      {"slot drawn by the parts renderer alone, in its tint", 352, 558, {0, 0, 255, 255}},
      {"masked sprite inside its mask", 640, 612, {0, 255, 0, 255}},
      {"masked sprite outside its mask", 580, 612, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(pic.At(c.x, c.y), c.want) << c.what;
  // The label (Chinese and Latin) leaves white glyph pixels in its box at the top centre.
  int lit = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 440; x < 840; ++x) lit += pic.At(x, y) == Rgba{255, 255, 255, 255};
  EXPECT_GT(lit, 1000);
  int litChinese = 0;  // the two ideographs come first
  for (int y = 0; y < 100; ++y)
    for (int x = 440; x < 570; ++x) litChinese += pic.At(x, y).r > 128;
  EXPECT_GT(litChinese, 300);
  // A number wider than its narrow box stays on one line (about 30 pixels high), overflowing it.
  int firstRow = -1, lastRow = -1;
  for (int y = 500; y < 720; ++y)
    for (int x = 1150; x < 1280; ++x)
      if (pic.At(x, y).r > 128) {
        if (firstRow < 0) firstRow = y;
        lastRow = y;
      }
  ASSERT_GE(firstRow, 0);
  EXPECT_LT(lastRow - firstRow, 40);
}

bool Near(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3 && std::abs(a.a - b.a) <= 3;
}

TEST(Desktop, ScreenshotDrawsRotationOutlinesStarsSkeletonPicturesAndMaskRows) {
  Picture pic(ShotOf("Looks", "0.02"));
  ASSERT_TRUE(pic.ok());
  const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255}, magenta{255, 0, 255, 255}, orange{255, 128, 0, 255}, cyan{0, 255, 255, 255};
  // 72 pixels a world unit; the UI canvas is at half scale.
  struct Case { const char* what; int x, y; Rgba want; };
  const Case cases[] = {
      {"a bar turned upright", 208, 274, red},
      {"where the bar lay before turning", 280, 216, black},
      {"circle inside its outline", 496, 216, green},
      {"the outline band", 575, 216, blue},
      {"past the band", 593, 216, black},
      {"the flash whitens the body", 496, 468, white},
      {"and its band", 575, 468, white},
      {"half alpha: the body over the background, no band behind it", 784, 468, {0, 128, 0, 255}},
      {"half alpha band", 863, 468, {0, 0, 128, 255}},
      {"star centre", 784, 216, {255, 255, 0, 255}},
      {"between two points of the star", 818, 174, black},
      {"skeleton picture in the world: the skin's cap", 1072, 180, red},
      {"its body in the slot colour", 1072, 234, magenta},
      {"card: body", 100, 650, magenta},
      {"card: default skin's cap", 100, 550, white},
      {"card: beside the cap, proportions kept", 50, 550, black},
      {"card: left of the body", 20, 650, black},
      {"card in another skin", 300, 550, red},
      {"visible outside a row of masks: hidden in the first", 1000, 432, black},
      {"and in the second", 1072, 432, black},
      {"shown above them", 1036, 385, red},
      {"and beside them", 942, 432, red},
      {"half fill: band on the filled side", 1025, 620, blue},
      {"half fill: filled half", 1080, 620, green},
      {"half fill: its top band", 1080, 565, blue},
      {"half fill: empty half", 1180, 620, black},
      {"half fill: no band on the empty side", 1235, 620, black},
      {"half fill: no top band over the empty half", 1180, 565, black},
      {"UI roundrect with a corner of 100 reference units", 640, 65, orange},
      {"its corner is cut round by 50 pixels, not a fifth of its height", 502, 17, black},
      {"world roundrect: a corner past half the height rounds the ends fully", 145, 435, black},
      {"and still leaves its straight top edge", 183, 427, cyan},
  };
  for (const Case& c : cases) EXPECT_PRED2(Near, pic.At(c.x, c.y), c.want) << c.what;
}

/// The off-screen picture of the shipped menu in a window of `size` ("WxH").
std::string MenuShotIn(const std::string& size) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::string out = testsupport::TempDir("menu" + size) + "/shot.png";
  auto r = testsupport::RunLanehold({"play", "--data-dir", testsupport::TempDir("menudata" + size), "--window", size,
                                     "--screenshot", out, "--after", "0.5"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? out : std::string();
}

TEST(Desktop, AtANonIntegerScaleShapesMeetWithoutSeams) {
  // The menu in a 1000x700 window (its game area 1000x562, 0.39 pixels a reference unit) against
  // the same frame drawn at the reference size and scaled down. Where the scaled reference is one
  // flat colour around a pixel, the small picture must show that colour: a hairline between two
  // shapes that meet there would not. (The rule behind it, whole-pixel corners, is checked in
  // ShapeGeometryTest for every backend's fill rule.)
  Picture small(MenuShotIn("1000x700")), big(MenuShotIn("2560x1440"));
  ASSERT_TRUE(small.ok() && big.ok());
  ASSERT_EQ(small.width(), 1000);
  ASSERT_EQ(small.height(), 562);
  const int w = small.width(), h = small.height();
  const float sx = float(big.width()) / float(w), sy = float(big.height()) / float(h);
  std::vector<Rgba> ref(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {  // the mean of the big pixels under the small one
      int x0 = int(float(x) * sx), x1 = std::max(x0 + 1, int(float(x + 1) * sx));
      int y0 = int(float(y) * sy), y1 = std::max(y0 + 1, int(float(y + 1) * sy));
      long r = 0, g = 0, b = 0, n = 0;
      for (int v = y0; v < y1; ++v)
        for (int u = x0; u < x1; ++u, ++n) {
          Rgba c = big.At(u, v);
          r += c.r, g += c.g, b += c.b;
        }
      ref[std::size_t(y) * w + x] = {int(r / n), int(g / n), int(b / n), 255};
    }
  auto close = [](Rgba a, Rgba b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  };
  // Text differs in a pixel or three (glyphs are hinted for each size); a seam is a line.
  std::vector<char> off(ref.size(), 0);
  int flat = 0;
  for (int y = 2; y < h - 2; ++y)
    for (int x = 2; x < w - 2; ++x) {
      Rgba c = ref[std::size_t(y) * w + x];
      bool uniform = true;
      for (int v = -2; v <= 2 && uniform; ++v)
        for (int u = -2; u <= 2 && uniform; ++u) uniform = close(ref[std::size_t(y + v) * w + x + u], c, 4);
      if (!uniform) continue;
      ++flat;
      off[std::size_t(y) * w + x] = !close(small.At(x, y), c, 12);
    }
  EXPECT_GT(flat, w * h / 2) << "most of the menu is flat colour";
  constexpr int kSeamRun = 6;
  int seams = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int across = 0, down = 0;
      while (x + across < w && off[std::size_t(y) * w + x + across]) ++across;
      while (y + down < h && off[std::size_t(y + down) * w + x]) ++down;
      if (across >= kSeamRun || down >= kSeamRun) {
        ADD_FAILURE() << "a seam from (" << x << ", " << y << ")";
        if (++seams == 5) return;
      }
    }
}

TEST(Desktop, ScreenshotStepWritesOnlyNamedPngFiles) {
  // Paths are relative to the folder the run starts in.
  std::string dir = testsupport::TempDir("shotstep");
  auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  auto r = testsupport::RunSession(R"([{"load": "Shot"}, {"screenshot": "menu.png"}])", testsupport::TempDir("stepdata"),
                                   {"--content", kContent});
  for (const std::string& bad : {std::string("menu.txt"), std::string("../up.png"), std::string("shots/"), dir + "/abs.png"}) {
    auto b = testsupport::RunSession("[{\"screenshot\": \"" + bad + "\"}]", testsupport::TempDir("stepdata"),
                                     {"--content", kContent});
    EXPECT_EQ(b.exitCode, 2) << bad;
    EXPECT_NE(b.err.find("screenshot"), std::string::npos) << b.err;
  }
  std::filesystem::current_path(before);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Picture pic(dir + "/menu.png");
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width(), 2560);  // the headless screen
  EXPECT_EQ(pic.At(1280, 720), (Rgba{0, 255, 0, 255}));
  EXPECT_FALSE(std::filesystem::exists(dir + "/menu.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/abs.png"));
}

}  // namespace
#endif
