#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "physics/BoxesOverlap.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The point of a box's outline nearest to `p`, a point outside the box.
Vec2 ClosestOnBoxOutline(const ColliderShape& s, Vec2 p) {
  Vec2 best = s.corners[0];
  float bestD = INFINITY;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = s.corners[i], b = s.corners[(i + 1) % 4];
    Vec2 ab = b - a;
    float len2 = Vec2::Dot(ab, ab);
    float t = len2 > 0 ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
    Vec2 q = a + ab * t;
    float d = Vec2::Dot(p - q, p - q);
    if (d < bestD) { bestD = d; best = q; }
  }
  return best;
}

}  // namespace

bool ColliderShape::Contains(Vec2 p) const {
  if (empty) return false;
  if (circle) return Vec2::Dot(p - center, p - center) <= radius * radius;
  // Counter-clockwise corners: inside is to the left of every edge.
  for (int i = 0; i < 4; ++i)
    if (Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]) < 0) return false;
  return true;
}

bool ColliderShape::Overlaps(const ColliderShape& o) const {
  if (empty || o.empty) return false;
  if (circle && o.circle) {
    float r = radius + o.radius;
    return Vec2::Dot(center - o.center, center - o.center) < r * r;
  }
  if (circle != o.circle) {
    const ColliderShape& c = circle ? *this : o;
    const ColliderShape& box = circle ? o : *this;
    if (box.Contains(c.center)) return true;
    Vec2 q = ClosestOnBoxOutline(box, c.center);
    return Vec2::Dot(q - c.center, q - c.center) < c.radius * c.radius;
  }
  // Most boxes never turn: their test needs only their spans.
  detail::AxisSpan spanA, spanB;
  if (detail::SpanAlongAxes(*this, spanA) && detail::SpanAlongAxes(o, spanB))
    return detail::UnturnedBoxesOverlap(*this, spanA, o, spanB);
  return detail::BoxesOverlapOnEveryAxis(*this, o);
}

}  // namespace engine
