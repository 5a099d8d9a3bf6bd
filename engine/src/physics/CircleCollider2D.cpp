/*
 * Builds a circle collider's world outline, which stays a circle even under uneven scale.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "physics/PlacePoints.h"

namespace engine {

LH_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Fields(FieldList<CircleCollider2D>& f) { f("radius", &CircleCollider2D::radius).Optional(); }

ColliderShape CircleCollider2D::WorldShape() const {
  ColliderShape s;
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  Vec3 c = PlacePoints(t, std::array<Vec3, 1>{Vec3(offset)})[0];
  s.circle = true;
  s.center = c.xy();
  s.z = c.z;
  // The larger axis scale wins and signs are dropped: radius 0.5 under scale (2, -3) gives 1.5.
  s.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  s.min = s.center - Vec2{s.radius, s.radius};
  s.max = s.center + Vec2{s.radius, s.radius};
  s.empty = s.radius <= 0;
  return s;
}

}  // namespace engine
