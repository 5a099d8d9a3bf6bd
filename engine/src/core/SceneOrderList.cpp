/*
 * Keeps the components of one kind in scene order without walking the whole scene each time: an
 * object's own components first, then its children's subtrees. Pend and Moved only queue an
 * object; Current places the queued ones, closes the gaps and returns the entries that are active
 * and enabled. A component's sceneSlot_ is its index in list_ plus one, and 0 means not listed.
 */
#include "core/SceneOrderList.h"

#include <algorithm>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace engine {

SceneOrderList::SceneOrderList(World& world, detail::SubtreeKinds kind, bool (*is)(const Component&))
    : world_(world), kind_(kind), is_(is) {}

// Asks is_ once per castIndex and remembers the answer (0 unknown, 1 yes, 2 no), so is_ must
// answer alike for all components sharing an index.
bool SceneOrderList::IsKind(const Component& c) {
  const auto i = static_cast<std::size_t>(c.castIndex());
  if (i >= known_.size()) known_.resize(i + 1, 0);
  if (known_[i] == 0) known_[i] = is_(c) ? 1 : 2;
  return known_[i] == 1;
}

void SceneOrderList::Pend(GameObject& g) {
  if (g.SubtreeMayHold(kind_)) pending_.emplace_back(&g);
}

void SceneOrderList::Moved(GameObject& g) {
  Unlist(g);
  Pend(g);
}

// list_ holds plain pointers that Current follows, so a listed component must be taken out before
// it is destroyed.
void SceneOrderList::Forget(Component& c) {
  if (c.sceneSlot_ != 0) Take(c);
}

std::size_t SceneOrderList::PlaceOf(const Component& c) const {
  if (!slotsStale_) return c.sceneSlot_ - 1;
  return std::size_t(std::find(list_.begin(), list_.end(), &c) - list_.begin());
}

void SceneOrderList::Take(Component& c) {
  // A null is left rather than erasing, so the other entries keep their indexes.
  list_[PlaceOf(c)] = nullptr;
  c.sceneSlot_ = 0;
}

void SceneOrderList::Unlist(GameObject& g) {
  if (!g.SubtreeMayHold(kind_)) return;
  for (auto& c : g.components_)
    if (c->sceneSlot_ != 0) Take(*c);
  for (auto& ch : g.children_) Unlist(*ch);
}

const Component* SceneOrderList::LastOwn(const GameObject& g) {
  for (auto it = g.components_.rbegin(); it != g.components_.rend(); ++it)
    if ((*it)->sceneSlot_ != 0) return it->get();
  return nullptr;
}

// Children come after the object's own components in scene order, so the search backwards tries
// them first.
const Component* SceneOrderList::LastIn(const GameObject& g) const {
  if (!g.SubtreeMayHold(kind_)) return nullptr;
  for (auto it = g.children_.rbegin(); it != g.children_.rend(); ++it)
    if (const Component* c = LastIn(**it)) return c;
  return LastOwn(g);
}

// Finds the nearest listed component ahead of g: earlier siblings' subtrees, then the parent's own
// components, then the same one level up. Null means g goes to the front.
const Component* SceneOrderList::Before(const GameObject& g) const {
  for (const GameObject* x = &g;;) {
    const GameObject* parent = x->parent_;
    const auto& siblings = parent ? parent->children_ : world_.roots();
    // Moved and new objects are mostly last among their siblings: look from the end.
    auto it = std::find_if(siblings.rbegin(), siblings.rend(), [x](auto& s) { return s.get() == x; });
    if (!LH_CHECK(it != siblings.rend(), "an object of the world outside its hierarchy")) return nullptr;
    for (++it; it != siblings.rend(); ++it)
      if (const Component* c = LastIn(**it)) return c;
    if (!parent) return nullptr;
    if (const Component* c = LastOwn(*parent)) return c;
    x = parent;
  }
}

void SceneOrderList::Place(GameObject& g) {
  std::vector<Component*> group;
  auto collect = [&](auto& self, GameObject& o) -> void {
    if (!o.SubtreeMayHold(kind_)) return;
    for (auto& c : o.components_) {
      // Taking out old entries first keeps an object queued twice, or along with its parent, from
      // being listed twice.
      if (c->sceneSlot_ != 0) Take(*c);
      if (IsKind(*c)) group.push_back(c.get());
    }
    for (auto& ch : o.children_) self(self, *ch);
  };
  collect(collect, g);
  if (group.empty()) return;
  const Component* before = Before(g);
  const std::size_t at = before ? PlaceOf(*before) + 1 : 0;
  // Inserting at index 2 of 5 shifts the later entries while their slots stay as they were, so
  // PlaceOf must search until Current renumbers.
  if (at != list_.size()) slotsStale_ = true;
  list_.insert(list_.begin() + std::ptrdiff_t(at), group.begin(), group.end());
  for (std::size_t i = 0; i < group.size(); ++i) group[i]->sceneSlot_ = at + i + 1;
}

const std::vector<Component*>& SceneOrderList::Current() {
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& r : pending)
    if (GameObject* g = r.get(); g && g->world() == &world_) Place(*g);
  // Drop the gaps, renumber, and keep what the walk of the scene would visit.
  current_.clear();
  std::size_t n = 0;
  for (Component* c : list_) {
    if (!c) continue;
    list_[n++] = c;
    if (c->sceneSlot_ != n) c->sceneSlot_ = n;
    const GameObject& g = c->gameObject();
    if (g.activeInHierarchy() && !g.destroyPending() && !c->destroyPending() && c->enabled()) current_.push_back(c);
  }
  list_.resize(n);
  slotsStale_ = false;
  return current_;
}

}  // namespace engine
