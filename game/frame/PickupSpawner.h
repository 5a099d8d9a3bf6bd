#pragma once
/// Spawns resource pickups for the units that produce resources. The resource manager (in `sim`)
/// implements it and fills the slot while it lives; the units reach it here because they cannot
/// include the settlement.
#include <memory>

#include "engine/Math.h"
#include "game/frame/records/SimResConf.h"

class PickupSpawner {
 public:
  /// The live spawner of the scene, or null.
  static inline PickupSpawner* current = nullptr;

  virtual ~PickupSpawner() = default;
  /// A pickup carrying `simRes` (held, not copied) that flies from `startPos` to `endPos` and adds
  /// its amount to the stock when it lands.
  virtual void SpawnPickup(const std::shared_ptr<SimRes>& simRes, engine::Vec3 startPos, engine::Vec3 endPos) = 0;
};
