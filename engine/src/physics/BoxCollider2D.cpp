#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

LH_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) { f("size", &BoxCollider2D::size).Optional(); }

ColliderShape BoxCollider2D::WorldShape() const {
  ColliderShape s;
  const Transform& t = transform();
  Vec2 h = size * 0.5f;
  const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  s.min = {INFINITY, INFINITY};
  s.max = {-INFINITY, -INFINITY};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = t.TransformPoint(Vec3(offset + local[i])).xy();
    s.corners[i] = p;
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
  }
  // A mirrored transform turns the corners clockwise; the geometry wants them counter-clockwise.
  Vec2 e1 = s.corners[1] - s.corners[0], e2 = s.corners[3] - s.corners[0];
  float area = e1.x * e2.y - e1.y * e2.x;
  if (area < 0) std::swap(s.corners[1], s.corners[3]);
  s.empty = std::fabs(area) < 1e-12f;
  s.center = (s.corners[0] + s.corners[2]) * 0.5f;
  s.z = t.TransformPoint(Vec3(offset)).z;
  return s;
}

}  // namespace engine
