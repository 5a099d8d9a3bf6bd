#pragma once
/// A rectangular collider: `size` in local units around `offset`, turned and scaled with the
/// object (a mirrored object gives the same rectangle).
#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  LH_COMPONENT(BoxCollider2D, Collider2D)
 public:
  Vec2 size{1, 1};  ///< width and height in local units
  static void Fields(FieldList<BoxCollider2D>& f);
  ColliderShape WorldShape() const override;

 protected:
  Vec2 LocalExtent() const override { return size; }
};

}  // namespace engine
