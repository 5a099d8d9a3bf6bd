#pragma once
// The physics of one world: the colliders that take part (enabled on active objects, kept in
// creation order) and the trigger contacts between them, updated once a frame before Update.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/World.h"
#include "physics/ContactPairs.h"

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
  /// creation order, one at a time (for queries that run no game code while they look).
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
  struct Touch {
    PairKey key;
    Collider2D *a, *b;
  };
  struct Slot {
    std::uint64_t id;
    Ref<Collider2D> collider;  // null once removed or destroyed
  };
  static bool OnLayers(const Collider2D& c, int layerMask);
  struct SlotState {
    bool takesPart, hears, trigger;
    std::uint64_t objectId;
  };
  // From this many slots on, a step reads the colliders in passes with reads asked ahead.
  static constexpr std::size_t kInPassesFrom = 64;
  /// Whether the collider's object may hold a component that hears contacts (once true, stays).
  static bool Hears(const Collider2D& c);
  void UpdateContacts();
  /// Takes the colliders that take part now into step_, in creation order, and notes in fresh_
  /// the colliders of the last step whose objects did not hear then and do now.
  void TakeStep();
  /// Adds to contacts_ the contacts of the last step of the fresh_ colliders: they were touching
  /// then, so they must not hear an enter now.
  void AdoptContactsOfNewListeners();
  /// The collider with this instance id, if it is still there (null if not).
  Ref<Collider2D> RefOf(std::uint64_t id) const;
  /// Among the colliders removed since the last step.
  const Ref<Collider2D>* LeftSinceStep(std::uint64_t id) const;

  // Sorted by instance id. Removed colliders leave an empty slot, swept once they are half of
  // the list, so adding and removing stay cheap with thousands of units.
  std::vector<Slot> colliders_;
  std::size_t emptySlots_ = 0;
  std::vector<Ref<Collider2D>> leftSinceStep_;
  // Sorted by key: every touching pair (at least one a trigger) where at least one object hears.
  std::vector<Contact> contacts_;
  // The colliders of the last step, in creation order; their `collider` is not to be used.
  std::vector<StepCollider> lastStep_;
  // TakeStep took the colliders of the last step again, each with the outline and flags it had.
  bool stepAsBefore_ = false;
  ContactPairs pairs_;  // how the last step's pairs were found
  // Work lists of one step, kept to save allocating them again.
  std::vector<StepCollider> step_;
  std::vector<std::size_t> fresh_;
  std::vector<Collider2D*> slotColliders_;
  std::vector<SlotState> slotState_;
  std::vector<ContactPairs::IndexPair> found_, byLower_;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<Touch> now_;
  std::vector<Contact> kept_, exits_;
  std::vector<std::size_t> enters_;  // positions in contacts_
  std::vector<Ref<Component>> told_;
  mutable std::vector<std::pair<std::uint64_t, Collider2D*>> ofObjects_;  // TakingPartOf's, runs no game code
};

}  // namespace engine
