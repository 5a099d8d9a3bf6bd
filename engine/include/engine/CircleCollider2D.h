#pragma once
/// A round collider: `radius` in local units around `offset`, scaled by the larger of the
/// object's x and y lossy scale (a circle stays a circle).
#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  LH_COMPONENT(CircleCollider2D, Collider2D)
 public:
  float radius = 0.5f;  ///< local units
  static void Fields(FieldList<CircleCollider2D>& f);
  ColliderShape WorldShape() const override;

 protected:
  Vec2 LocalExtent() const override { return {radius, radius}; }
};

}  // namespace engine
