#pragma once
/// 2D collision volumes. A collider lies in the plane of its object's z, placed by its object's
/// transform (position, rotation and lossy scale). Colliders take part in ray casts (triggers
/// included) and in trigger contacts: whenever two colliders on different objects, at least one
/// of them a trigger, start or stop overlapping, the components of both objects are told
/// (OnTriggerEnter2D / OnTriggerExit2D) before Update of the frame that notices it.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A collider's outline in world space at this moment, as the physics sees it.
struct ColliderShape {
  bool circle = false;
  Vec2 center;                 ///< circle: its centre; box: the middle of the corners
  float radius = 0;            ///< circle only, world units
  std::array<Vec2, 4> corners; ///< box only, counter-clockwise
  float z = 0;                 ///< the plane the collider lies in (its object's world z)
  Vec2 min, max;               ///< axis-aligned bounds
  /// True for a box squashed to no area (a zero scale); such a collider touches nothing.
  bool empty = false;

  bool Contains(Vec2 p) const;
  /// Strict overlap: shapes that only share an edge or a point do not touch.
  bool Overlaps(const ColliderShape& o) const;
};

class Physics2DSystem;

class Collider2D : public Component {
  LH_COMPONENT(Collider2D)
 public:
  /// Centre of the volume in the object's local space (scaled and rotated with it).
  Vec2 offset;
  /// A trigger reports contacts; a plain collider is only hit by ray casts (and by triggers).
  bool isTrigger = false;

  static void Fields(FieldList<Collider2D>& f);

  /// The outline in world space now.
  virtual ColliderShape WorldShape() const = 0;
  /// The same outline, kept from the last ask while the figures it is made of are the same: the
  /// placements of this object and those above it (by the transform's world placement version),
  /// `offset` and the size (bit for bit). Ray casts ask for every collider, and most have not
  /// moved between two casts.
  const ColliderShape& CurrentShape() const;
  bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;
  /// The collider's own figures its outline is made of besides `offset` (a box's size ...).
  virtual Vec2 LocalExtent() const = 0;

 private:
  friend class Physics2DSystem;
  /// The physics that lists this collider now (between its Add and its Remove), or null.
  const Physics2DSystem* listedIn_ = nullptr;

  // The placements of this object and those above it by the transform's world placement version
  // (asking it makes the transform know its placement, so that every later change reaches it).
  mutable std::uint64_t keptVersion_ = 0;
  mutable Vec2 keptOffset_, keptExtent_;
  mutable ColliderShape keptShape_;
  mutable bool shapeKept_ = false;
  /// Counts the outlines made into keptShape_: while it stays, the kept outline is the same.
  mutable std::uint64_t outlinesMade_ = 0;
};

}  // namespace engine
