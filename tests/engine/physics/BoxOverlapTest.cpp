#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/Collider2D.h"
#include "physics/BoxesOverlap.h"

namespace {

using namespace engine;

struct Span {
  float x0, x1, y0, y1;
};

// An unturned box on the span, its corners counter-clockwise from `first` (or clockwise), with
// bounds as the colliders make them.
ColliderShape BoxOn(Span s, int first, bool clockwise) {
  std::array<Vec2, 4> ring{Vec2{s.x0, s.y0}, Vec2{s.x1, s.y0}, Vec2{s.x1, s.y1}, Vec2{s.x0, s.y1}};
  ColliderShape box;
  for (int i = 0; i < 4; ++i) box.corners[i] = ring[(first + (clockwise ? 4 - i : i)) % 4];
  box.min = {std::min(s.x0, s.x1), std::min(s.y0, s.y1)};
  box.max = {std::max(s.x0, s.x1), std::max(s.y0, s.y1)};
  box.center = (box.corners[0] + box.corners[2]) * 0.5f;
  return box;
}

// Unturned boxes take a shorter test: it must answer as the full one does on every axis, where
// rounding makes a sliver of overlap vanish, at -0, at the ends of the floats and past them.
TEST(BoxOverlap, UnturnedBoxesAnswerAsEveryAxisDoes) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float tiny = std::numeric_limits<float>::denorm_min(), huge = std::numeric_limits<float>::max();
  auto next = [](float f, float toward) { return std::nextafter(f, toward); };
  std::vector<std::pair<Span, Span>> pairs = {
      {{0, 1, 0, 1}, {0.5f, 2, 0.5f, 2}},
      {{0, 1, 0, 1}, {1, 2, 0, 1}},                       // sharing an edge only
      {{0, 1, 0, 1}, {next(1, 0), 2, 0, 1}},              // the least overlap along x
      {{0, 1.7f, 0, 1}, {0, 1.3f, next(1, 0), 3}},        // ... along y, under a width that rounds it away
      {{-0.f, 1, -0.f, 1}, {-1, 0, -1, 0}},               // corners at -0 and 0
      {{-0.f, 0, 0, 1}, {-1, 1, 0, 1}},                   // no width
      {{0, tiny, 0, tiny}, {0, tiny, 0, tiny}},           // products that underflow
      {{-huge, huge, -1, 1}, {0, 1, 0, 1}},               // products that overflow
      {{0, 1, 0, 1}, {1e-30f, 1e30f, -1e30f, 1e-30f}},
      {{0, inf, 0, 1}, {0, 1, 0, 1}},                     // not finite: the full test
      {{0, 1, nan, 1}, {0, 1, 0, 1}},
  };
  // Seeded spans that just meet or just overlap, far from the origin and near it.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> at(-3, 3), size(1e-3f, 4);
  for (int i = 0; i < 400; ++i) {
    const float scale = i % 4 == 0 ? 1e6f : i % 4 == 1 ? 1e-6f : 1;
    const float x0 = at(rng) * scale, y0 = at(rng) * scale, w = size(rng) * scale, h = size(rng) * scale;
    const Span a{x0, x0 + w, y0, y0 + h};
    float bx = a.x1, by = at(rng) * scale;
    for (int k = i % 3; k > 0; --k) bx = next(bx, -inf);  // meeting, or overlapping by an ulp or two
    if (i % 2) std::swap(bx, by);
    pairs.push_back({a, Span{bx, bx + size(rng) * scale, by, by + size(rng) * scale}});
  }
  int unturned = 0, parted = 0;
  for (std::size_t p = 0; p < pairs.size(); ++p)
    for (int first = 0; first < 4; ++first)
      for (bool clockwise : {false, true}) {
        const ColliderShape a = BoxOn(pairs[p].first, first, clockwise), b = BoxOn(pairs[p].second, 3 - first, !clockwise);
        detail::AxisSpan sa, sb;
        if (detail::SpanAlongAxes(a, sa) && detail::SpanAlongAxes(b, sb)) ++unturned;
        const bool plain = detail::BoxesOverlapOnEveryAxis(a, b);
        if (!plain && a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) ++parted;
        EXPECT_EQ(a.Overlaps(b), plain) << "pair " << p << " from corner " << first << (clockwise ? " clockwise" : "");
        EXPECT_EQ(b.Overlaps(a), detail::BoxesOverlapOnEveryAxis(b, a)) << "pair " << p << " turned about";
      }
  // The table reaches the short test, and bounds that overlap where an axis still parts them.
  EXPECT_GT(unturned, 1000);
  EXPECT_GT(parted, 0);
}

}  // namespace
