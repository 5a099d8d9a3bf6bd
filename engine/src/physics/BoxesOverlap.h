#pragma once
// Whether two box outlines overlap, by the separating axes of their edges.
#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"

namespace engine::detail {

/// Projections of both boxes on each edge normal; a gap on any axis separates them.
inline bool BoxesOverlapOnEveryAxis(const ColliderShape& a, const ColliderShape& b) {
  for (const ColliderShape* s : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      Vec2 e = s->corners[(i + 1) % 4] - s->corners[i];
      Vec2 n{e.y, -e.x};
      float amin = INFINITY, amax = -INFINITY, bmin = INFINITY, bmax = -INFINITY;
      for (int k = 0; k < 4; ++k) {
        float pa = Vec2::Dot(a.corners[k], n), pb = Vec2::Dot(b.corners[k], n);
        amin = std::min(amin, pa); amax = std::max(amax, pa);
        bmin = std::min(bmin, pb); bmax = std::max(bmax, pb);
      }
      if (amax <= bmin || bmax <= amin) return false;
    }
  }
  return true;
}

/// The lowest and highest corner coordinates of a box whose corners and edges are finite (an edge
/// of two finite corners may not be) and whose every edge runs along an axis (an unturned box);
/// false for any other.
struct AxisSpan {
  float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
};
inline bool SpanAlongAxes(const ColliderShape& s, AxisSpan& span) {
  span = {};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = s.corners[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const Vec2 e = s.corners[(i + 1) % 4] - p;
    if ((e.x != 0 && e.y != 0) || !std::isfinite(e.x) || !std::isfinite(e.y)) return false;
    span.lowX = std::min(span.lowX, p.x);
    span.highX = std::max(span.highX, p.x);
    span.lowY = std::min(span.lowY, p.y);
    span.highY = std::max(span.highY, p.y);
  }
  return true;
}

/// BoxesOverlapOnEveryAxis for two boxes of SpanAlongAxes, with the same answer. Each edge normal
/// has a zero part, so a corner's projection, a product with a zero plus the product of its other
/// coordinate with the normal's other part, is that second product (up to a zero's sign, which no
/// comparison sees; the corners and normals are finite). Rounding keeps the order of products with one
/// factor, so the projections' ends are the products of the lowest and highest coordinate.
inline bool UnturnedBoxesOverlap(const ColliderShape& a, const AxisSpan& sa, const ColliderShape& b,
                                 const AxisSpan& sb) {
  for (const ColliderShape* s : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 e = s->corners[(i + 1) % 4] - s->corners[i];
      const Vec2 n{e.y, -e.x};
      const bool alongY = n.x == 0;
      const float m = alongY ? n.y : n.x;
      // A normal of no length projects every corner to a zero: no overlap on it.
      if (m == 0) return false;
      float alo = alongY ? sa.lowY : sa.lowX, ahi = alongY ? sa.highY : sa.highX;
      float blo = alongY ? sb.lowY : sb.lowX, bhi = alongY ? sb.highY : sb.highX;
      if (m < 0) {
        std::swap(alo, ahi);
        std::swap(blo, bhi);
      }
      const float amin = alo * m, amax = ahi * m, bmin = blo * m, bmax = bhi * m;
      if (amax <= bmin || bmax <= amin) return false;
    }
  }
  return true;
}

}  // namespace engine::detail
