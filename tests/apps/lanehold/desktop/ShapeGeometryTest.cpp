// The painter's shape outlines and polygon helpers (plain geometry, no drawing).
#ifdef LANEHOLD_HAVE_DESKTOP
#include "lanehold/desktop/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;
using lanehold::desktop::AppendCentreFan;
using lanehold::desktop::AppendFill;
using lanehold::desktop::EllipsePointsFor;
using lanehold::desktop::MaskPieces;
using lanehold::desktop::PixelRect;
using lanehold::desktop::OutlineBand;
using lanehold::desktop::ShapeOutline;
using lanehold::desktop::SignedArea2;
using lanehold::desktop::SnapToPixel;

constexpr float kPi = 3.14159265f;

float TrianglesArea(const std::vector<Vec2>& tris, bool* allCounterClockwise = nullptr) {
  float sum = 0;
  if (allCounterClockwise) *allCounterClockwise = true;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    float a = SignedArea2({tris[i], tris[i + 1], tris[i + 2]}) / 2;
    if (allCounterClockwise && a < -1e-6f) *allCounterClockwise = false;
    sum += std::abs(a);
  }
  return sum;
}

bool Convex(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (SignedArea2({p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]}) < -1e-6f) return false;
  return true;
}

TEST(ShapeGeometry, OutlinesFillTheBoxWindCounterClockwiseAndFanFromTheCentre) {
  struct Case { const char* shape; float aspect; float area; bool convex; Vec2 corner{}; };
  const Case cases[] = {
      {"rect", 1, 1, true},
      {"no-such-shape", 1, 1, true},
      {"circle", 1, kPi / 4, true},
      {"triangle", 1, 0.5f, true},
      {"diamond", 1, 0.5f, true},
      {"dome", 1, kPi / 4, true},
      // Round ends of radius half the shorter side: a 2:1 capsule is a square and a circle.
      {"capsule", 2, 0.5f + kPi / 8, true},
      {"capsule", 0.5f, 0.5f + kPi / 8, true},
      {"hexagon", 1, 0.75f, true},
      // Corners a fifth of the shorter side by default, else the radius given per axis; a radius
      // of half the height makes a 2:1 capsule, one past a half on both axes a circle.
      {"roundrect", 1, 1 - (4 - kPi) * 0.04f, true},
      {"roundrect", 4, 1 - (4 - kPi) * 0.05f * 0.2f, true},
      {"roundrect", 4, 1 - (4 - kPi) * 0.02f * 0.08f, true, {0.02f, 0.08f}},
      {"roundrect", 2, 0.5f + kPi / 8, true, {0.25f, 0.5f}},
      {"roundrect", 1, kPi / 4, true, {0.9f, 0.7f}},
      {"teardrop", 1, -1, true},
      {"star", 1, -1, false},
      {"heart", 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " aspect " + std::to_string(c.aspect));
    std::vector<Vec2> o = ShapeOutline(c.shape, c.aspect, c.corner);
    ASSERT_GE(o.size(), 3u);
    Vec2 lo = o[0], hi = o[0];
    for (Vec2 p : o) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    EXPECT_NEAR(lo.x, 0, 1e-4f); EXPECT_NEAR(lo.y, 0, 1e-4f);
    EXPECT_NEAR(hi.x, 1, 1e-4f); EXPECT_NEAR(hi.y, 1, 1e-4f);
    float area = SignedArea2(o) / 2;
    EXPECT_GT(area, 0);
    if (c.area > 0) {
      EXPECT_NEAR(area, c.area, 0.01f);
    }
    EXPECT_EQ(Convex(o), c.convex);
    // The centre fan covers the shape exactly once: no triangle turned over.
    std::vector<Vec2> tris;
    AppendCentreFan(o, tris);
    bool ccw = false;
    EXPECT_NEAR(TrianglesArea(tris, &ccw), area, 1e-4f);
    EXPECT_TRUE(ccw);
    // So does the fill the painter draws (a strip when convex), every outline point used.
    std::vector<Vec2> fill;
    AppendFill(o, fill);
    EXPECT_NEAR(TrianglesArea(fill, &ccw), area, 1e-4f);
    EXPECT_TRUE(ccw);
    for (Vec2 p : o) EXPECT_TRUE(std::find(fill.begin(), fill.end(), p) != fill.end());
  }
}

TEST(ShapeGeometry, SmallEllipsesTakeFewerPointsAndStayWithinAQuarterPixel) {
  int last = 0;
  for (float radius : {0.5f, 3.f, 10.f, 25.f, 60.f, 100.f, 1000.f}) {
    SCOPED_TRACE(radius);
    int n = EllipsePointsFor(radius);
    EXPECT_GE(n, last);  // never fewer points for a larger circle
    last = n;
    std::vector<Vec2> o = ShapeOutline("circle", 1, {}, n);
    ASSERT_EQ(o.size(), std::size_t(n));
    if (radius > 100) continue;  // the finest outline, however far it strays
    const Vec2 c{0.5f, 0.5f};
    for (std::size_t i = 0; i < o.size(); ++i) {
      Vec2 mid = (o[i] + o[(i + 1) % o.size()]) * 0.5f;
      EXPECT_NEAR((o[i] - c).Length() * 2 * radius, radius, 1e-3f * radius);
      EXPECT_GE((mid - c).Length() * 2 * radius, radius - 0.25f - 1e-3f * radius);
    }
  }
  EXPECT_EQ(EllipsePointsFor(1000), 48);
}

// The pixel columns [first, last) a span from x0 to x1 fills under a backend's rule.
struct SpanRule {
  const char* name;
  std::pair<int, int> (*fill)(float x0, float x1);
};
const SpanRule kSpanRules[] = {
    {"corners cut to whole pixels", [](float a, float b) { return std::pair{int(a), int(b)}; }},
    {"pixel centres inside", [](float a, float b) { return std::pair{int(std::ceil(a - 0.5f)), int(std::ceil(b - 0.5f))}; }},
};

TEST(ShapeGeometry, ShapesMeetingOnAFractionalEdgeFillEveryPixelOnceOnceSnapped) {
  // A rectangle from 10.3 to e and the shape beside it from e to 30.8, for edges all across a
  // pixel: unsnapped, two rules disagree (the rectangle drawn by one, the shape by the other
  // leaves a gap or an overlap); snapped, every rule fills each column exactly once.
  for (float e = 20; e < 21; e += 0.05f) {
    for (const SpanRule& rectRule : kSpanRules)
      for (const SpanRule& shapeRule : kSpanRules) {
        auto left = rectRule.fill(SnapToPixel({10.3f, 0}).x, SnapToPixel({e, 0}).x);
        auto right = shapeRule.fill(SnapToPixel({e, 0}).x, SnapToPixel({30.8f, 0}).x);
        EXPECT_EQ(left.second, right.first) << rectRule.name << " beside " << shapeRule.name << " at " << e;
        EXPECT_EQ(rectRule.fill(10, 21), shapeRule.fill(10, 21)) << "whole pixels: the rules agree";
      }
  }
  EXPECT_NE(kSpanRules[0].fill(10.3f, 20.7f).second, kSpanRules[1].fill(20.7f, 30.8f).first)
      << "the fault snapping mends: a rectangle cut at 20.7 and a shape filled from its centre rule";
  EXPECT_EQ(SnapToPixel({2.5f, -2.5f}), (Vec2{3, -2})) << "halves go up";
}

TEST(ShapeGeometry, StarHasFivePointsOneUp) {
  std::vector<Vec2> o = ShapeOutline("star", 1);
  ASSERT_EQ(o.size(), 10u);
  EXPECT_NEAR(o[0].x, 0.5f, 1e-4f);
  EXPECT_NEAR(o[0].y, 1, 1e-4f);
  // The inner corners lie well inside the points.
  Vec2 c{0.5f, 0.5f};
  for (std::size_t i = 1; i < o.size(); i += 2) EXPECT_LT((o[i] - c).Length(), 0.7f * (o[i - 1] - c).Length());
}

TEST(ShapeGeometry, OutlineBandSurroundsThePolygonInEitherWinding) {
  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (bool reversed : {false, true}) {
    std::vector<Vec2> p = square;
    if (reversed) std::reverse(p.begin(), p.end());
    std::vector<Vec2> band = OutlineBand(p, 0.1f);
    // Four sides and four mitred corners: (1.2 × 1.2) - 1.
    EXPECT_NEAR(TrianglesArea(band), 0.44f, 1e-4f) << reversed;
    for (Vec2 v : band) EXPECT_FALSE(v.x > 1e-4f && v.x < 1 - 1e-4f && v.y > 1e-4f && v.y < 1 - 1e-4f) << "inside the square";
  }
  // A needle's sharp corner is mitred no further than three widths.
  std::vector<Vec2> needle{{0, 0}, {1, 0}, {0.5f, 20}};
  for (Vec2 v : OutlineBand(needle, 0.1f)) EXPECT_LT(v.y, 20 + 0.3f + 1e-3f);
  EXPECT_TRUE(OutlineBand(square, 0).empty());
}

TEST(ShapeGeometry, MaskPiecesCoverTheUnionOrItsRestOnce) {
  const PixelRect area{0, 0, 100, 50};
  // A row of touching masks (water cells) and one overlapping them, one reaching off the area.
  const std::vector<PixelRect> masks{{10, 20, 20, 10}, {30, 20, 20, 10}, {40, 15, 20, 10}, {90, 40, 30, 30}};
  auto count = [&](const std::vector<PixelRect>& pieces, int x, int y) {
    int n = 0;
    for (const PixelRect& p : pieces) n += x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
    return n;
  };
  auto inMask = [&](int x, int y) { return count(masks, x, y) > 0; };
  std::vector<PixelRect> in = MaskPieces(masks, true, area), out = MaskPieces(masks, false, area);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) {
      ASSERT_EQ(count(in, x, y), inMask(x, y) ? 1 : 0) << x << "," << y;
      ASSERT_EQ(count(out, x, y), inMask(x, y) ? 0 : 1) << x << "," << y;
    }
  for (const PixelRect& p : in) EXPECT_LE(p.x + p.w, area.w);
  EXPECT_EQ(MaskPieces({}, false, area), std::vector<PixelRect>{area});
  EXPECT_TRUE(MaskPieces({}, true, area).empty());
}

}  // namespace
#endif
