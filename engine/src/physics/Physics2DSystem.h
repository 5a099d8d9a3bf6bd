#pragma once
// The physics of one world: the colliders that take part (enabled on active objects, kept in
// creation order) and the trigger contacts between them, updated once a frame before Update.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/World.h"

namespace engine {

class Physics2DSystem final : public System {
 public:
  void Run(FramePhase phase, World& world) override;

  /// Called by colliders as they become enabled and active, and as they stop being.
  void Add(Collider2D* c);
  void Remove(Collider2D* c);

  /// A collider with its outline, taken once per query or step.
  struct Entry {
    Collider2D* collider;
    ColliderShape shape;
  };
  /// The colliders on the layers of `layerMask` that take part now (not being destroyed), in
  /// creation order.
  std::vector<Entry> Snapshot(int layerMask = -1) const;

  /// The physics of the current world (null outside a world).
  static Physics2DSystem* Current();

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // instance ids, lower first
  struct Contact {
    PairKey key;
    Ref<Collider2D> a, b;  // a has the lower instance id
  };
  void UpdateContacts();

  std::vector<Ref<Collider2D>> colliders_;  // sorted by instance id
  std::vector<Contact> contacts_;           // sorted by key
};

}  // namespace engine
