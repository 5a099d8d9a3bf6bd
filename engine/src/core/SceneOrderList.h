#pragma once
// The components of one kind (the animators) in a world, kept in scene order (depth-first, an
// object's components before its children) as objects arrive, move and go, so that a system
// finding them every frame does not walk the scene. The list never holds a component out of that
// order: a subtree that moves leaves it at once, and arriving or moved subtrees are put back in
// their places before the next use.
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Component;
class World;

class SceneOrderList {
 public:
  SceneOrderList(World& world, detail::SubtreeKinds kind, bool (*is)(const Component&));

  /// `g` arrived in the world or got a component: its subtree is put in place before the next use.
  void Pend(GameObject& g);
  /// `g` moved (within the world or out of it): its subtree leaves the list until put back.
  void Moved(GameObject& g);
  /// `c` goes away.
  void Forget(Component& c);
  /// What World::FindObjectsOfType finds of the kind now, in the same order.
  const std::vector<Component*>& Current();

 private:
  bool IsKind(const Component& c);
  void Place(GameObject& g);
  void Unlist(GameObject& g);
  void Take(Component& c);
  std::size_t PlaceOf(const Component& c) const;
  /// The last listed component before `g` in scene order, or null.
  const Component* Before(const GameObject& g) const;
  const Component* LastIn(const GameObject& g) const;
  static const Component* LastOwn(const GameObject& g);

  World& world_;
  detail::SubtreeKinds kind_;
  bool (*is_)(const Component&);
  std::vector<std::int8_t> known_;  ///< by cast index: 0 unknown, 1 of the kind, 2 not
  std::vector<Component*> list_;    ///< in scene order; null where one left
  bool slotsStale_ = false;         ///< an insertion moved entries past their slots
  std::vector<Ref<GameObject>> pending_;
  std::vector<Component*> current_;
};

}  // namespace engine
