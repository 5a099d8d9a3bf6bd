#pragma once
/// Ray casts against the 2D colliders of the current world. Layer masks are bit sets of layer
/// numbers (LayerMask::GetMask({"Ground"})); triggers are hit like any collider. A ray that starts
/// inside a collider hits it at distance 0. Hits at equal distance come in creation order of the
/// colliders, so results never depend on anything but the scene.
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider2D;
class GameObject;

/// A half-line in 3D: `origin` plus a multiple of `direction`.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit2D {
  Ref<Collider2D> collider;  ///< null when nothing was hit
  Vec2 point;                ///< where the ray met the collider, world units
  Vec2 normal;               ///< outward surface normal there (against the ray when it started inside)
  float distance = 0;        ///< from the ray's origin along the ray, world units
  float fraction = 0;        ///< distance / cast length (0 for an unlimited cast)

  explicit operator bool() const { return collider.get() != nullptr; }
  GameObject* gameObject() const;
};

struct Physics2D {
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  /// Trigger contacts are found by sorting every collider along x and sweeping when set, at every
  /// step, instead of by the grid of those that hear and kept over steps where no collider
  /// changed; both give the same contacts (a test compares them).
  static inline bool plainContactSweep = false;

  /// The nearest hit of a ray from `origin` along `direction` (normalised here), no longer than
  /// `distance`. A zero direction hits the colliders that contain `origin`.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers);
  /// Every hit of that ray, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = kAllLayers);
  /// Every hit of a ray from `from` toward `to`, no longer than `maxDistance` (which may reach past
  /// `to`), nearest first. Points closer than 1e-5 give a zero direction (see Raycast).
  static std::vector<RaycastHit2D> RaycastAllTowards(Vec2 from, Vec2 to, float maxDistance,
                                                     int layerMask = kAllLayers);
  /// The hits of that ray on the colliders of `objects` alone (their own, not their children's),
  /// in the order the whole cast would list them: a search that knows which objects can matter
  /// looks at only their colliders.
  static std::vector<RaycastHit2D> RaycastAllTowards(Vec2 from, Vec2 to, float maxDistance, int layerMask,
                                                     const std::vector<GameObject*>& objects);
  /// Every hit on the segment from `start` to `end`, nearest first.
  static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = kAllLayers);
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kAllLayers);

  /// The nearest collider met by a 3D ray (a camera ray through a screen point) where it crosses
  /// each collider's plane, no further than `distance` along the ray. The hit point is in the plane
  /// of the collider; `distance` is measured along the 3D ray, so nearer planes come first.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity, int layerMask = kAllLayers);
  /// Every collider met by that ray, nearest first.
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                                         int layerMask = kAllLayers);
};

}  // namespace engine
