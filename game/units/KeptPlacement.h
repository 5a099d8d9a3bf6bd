#pragma once
/// Placement writes a unit repeats every frame with the same values, skipped where the plain
/// write would change nothing.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

/// transform.SetPosition(world) for one transform, remembering what the last call set: the point,
/// the local position it made and its parent's world placement count then. The same point under
/// the same unmoved parent makes the same local position, so a transform still there is left.
class KeptPlacement {
 public:
  void SetPosition(engine::Transform& t, engine::Vec3 world);

  /// t.SetLocalEulerAngles(angles), where `rotation` is Quat::Euler(angles): a transform already
  /// holding both is left as the setter would leave it, without working out the rotation again.
  static void SetLocalEulerAngles(engine::Transform& t, engine::Vec3 angles, const engine::Quat& rotation);

 private:
  bool known_ = false;
  bool hadParent_ = false;
  engine::Ref<engine::GameObject> parent_;  ///< reads as null once that parent is gone
  std::uint64_t parentVersion_ = 0;
  engine::Vec3 world_, local_;
};
