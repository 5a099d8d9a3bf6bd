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
  /// The same colliders in the same order, one at a time, without copying the list (for queries
  /// that run no game code while they look).
  template <class F>
  void ForEachTakingPart(int layerMask, F&& f) const {
    for (auto& s : colliders_) {
      Collider2D* c = s.collider.get();
      if (c && OnLayers(*c, layerMask)) f(Entry{c, c->CurrentShape()});
    }
  }

  /// Those of the colliders that belong to `objects` (their own components), in the same order
  /// (creation order) and each once.
  std::vector<Entry> TakingPartOf(const std::vector<GameObject*>& objects, int layerMask) const;

  /// The physics of the current world (null outside a world).
  static Physics2DSystem* Current();

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // instance ids, lower first
  struct Contact {
    PairKey key;
    Ref<Collider2D> a, b;  // a has the lower instance id
  };
  struct Slot {
    std::uint64_t id;
    Ref<Collider2D> collider;  // null once removed or destroyed
  };
  /// A collider as the last step saw it, to tell which contacts an object that has just come to
  /// hear them already had.
  struct Seen {
    std::uint64_t id;
    std::uint64_t objectId;
    Ref<Collider2D> collider;
    ColliderShape shape;
    bool trigger;
    bool hears;
  };
  static bool OnLayers(const Collider2D& c, int layerMask);
  /// Whether the collider's object may hold a component that hears contacts (once true, stays).
  static bool Hears(const Collider2D& c);
  void UpdateContacts();
  /// Adds to contacts_ the contacts of the last step of colliders whose objects have come to
  /// hear since: they were touching then, so they must not hear an enter now.
  void AdoptContactsOfNewListeners();

  // Sorted by instance id. Removed colliders leave an empty slot, swept once they are half of
  // the list, so adding and removing stay cheap with thousands of units.
  std::vector<Slot> colliders_;
  std::size_t emptySlots_ = 0;
  // Sorted by key: every touching pair (at least one a trigger) where at least one object hears.
  std::vector<Contact> contacts_;
  std::vector<Seen> lastStep_;  // the colliders of the last step, in its sweep order
};

}  // namespace engine
