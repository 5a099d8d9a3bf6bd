#include "physics/Physics2DSystem.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

const bool kRegistered = World::RegisterSystem([] { return std::make_unique<Physics2DSystem>(); });

// Destroy takes effect at the end of the frame, but a collider being destroyed already stops
// touching and being hit.
bool TakesPart(const Collider2D& c) {
  return c.isActiveAndEnabled() && !c.destroyPending() && !c.gameObject().destroyPending();
}

// Contacts are told to the components of an object that is still there and active.
void Tell(Collider2D* self, Collider2D* other, bool enter) {
  if (!self) return;
  GameObject& g = self->gameObject();
  if (g.destroyPending() || !g.activeInHierarchy()) return;
  // A handler may add components or destroy things: work on a snapshot and recheck each one.
  std::vector<Ref<Component>> targets;
  for (auto& c : g.components()) targets.emplace_back(c.get());
  Ref<Collider2D> otherRef(other);
  for (auto& t : targets) {
    Component* c = t.get();
    if (!c || c->destroyPending() || !c->isActiveAndEnabled()) continue;
    if (enter) c->OnTriggerEnter2D(otherRef.get());
    else c->OnTriggerExit2D(otherRef.get());
  }
}

}  // namespace

Physics2DSystem* Physics2DSystem::Current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<Physics2DSystem>() : nullptr;
}

void Physics2DSystem::Add(Collider2D* c) {
  const std::uint64_t id = c->instanceId();
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                             [](const Slot& s, std::uint64_t v) { return s.id < v; });
  if (at != colliders_.end() && at->id == id) {
    if (!at->collider) {
      at->collider = c;
      --emptySlots_;
    }
    return;
  }
  colliders_.insert(at, Slot{id, Ref<Collider2D>(c)});
}

void Physics2DSystem::Remove(Collider2D* c) {
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c->instanceId(),
                             [](const Slot& s, std::uint64_t v) { return s.id < v; });
  if (at == colliders_.end() || at->id != c->instanceId() || !at->collider) return;
  at->collider = nullptr;
  if (++emptySlots_ * 2 > colliders_.size()) {
    std::erase_if(colliders_, [](const Slot& s) { return !s.collider; });
    emptySlots_ = 0;
  }
}

bool Physics2DSystem::OnLayers(const Collider2D& c, int layerMask) {
  if (!TakesPart(c)) return false;
  int layer = c.gameObject().layer;
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

std::vector<Physics2DSystem::Entry> Physics2DSystem::Snapshot(int layerMask) const {
  std::vector<Entry> out;
  out.reserve(colliders_.size());
  ForEachTakingPart(layerMask, [&](const Entry& e) { out.push_back(e); });
  return out;
}

void Physics2DSystem::Run(FramePhase phase, World&) {
  if (phase == FramePhase::Physics) UpdateContacts();
}

void Physics2DSystem::UpdateContacts() {
  std::vector<Entry> live = Snapshot();

  // Sweep along x: only colliders whose bounds overlap in x are tested further. The order of
  // the sweep does not matter: contacts are sorted by their instance ids below.
  std::sort(live.begin(), live.end(), [](const Entry& l, const Entry& r) { return l.shape.min.x < r.shape.min.x; });
  struct Touch {
    PairKey key;
    Collider2D *a, *b;
  };
  std::vector<Touch> now;
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Entry& a = live[i];
    if (a.shape.empty) continue;
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      const Entry& b = live[j];
      if (b.shape.min.x >= a.shape.max.x) break;
      if (b.shape.empty || b.shape.min.y >= a.shape.max.y || a.shape.min.y >= b.shape.max.y) continue;
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!a.shape.Overlaps(b.shape)) continue;
      Collider2D* lo = a.collider;
      Collider2D* hi = b.collider;
      if (hi->instanceId() < lo->instanceId()) std::swap(lo, hi);
      now.push_back({{lo->instanceId(), hi->instanceId()}, lo, hi});
    }
  }

  // Exits first (a collider that left one volume and entered another hears it in that order),
  // then enters, each in order of the pair's instance ids. The contact lists are settled before
  // any handler runs, so handlers that move or destroy things are seen next frame.
  std::sort(now.begin(), now.end(), [](const Touch& l, const Touch& r) { return l.key < r.key; });
  std::vector<Contact> exits, enters, kept;
  kept.reserve(now.size());
  std::size_t o = 0, n = 0;
  while (o < contacts_.size() || n < now.size()) {
    if (n == now.size() || (o < contacts_.size() && contacts_[o].key < now[n].key)) {
      exits.push_back(std::move(contacts_[o++]));
    } else if (o == contacts_.size() || now[n].key < contacts_[o].key) {
      enters.push_back({now[n].key, now[n].a, now[n].b});
      kept.push_back(enters.back());
      ++n;
    } else {
      kept.push_back(std::move(contacts_[o++]));
      ++n;
    }
  }
  contacts_ = std::move(kept);

  for (auto& c : exits) {
    // Either side may be gone; a destroyed collider is reported to the other side as null.
    Collider2D* a = c.a.get();
    Collider2D* b = c.b.get();
    Tell(a, b, false);
    Tell(b, a, false);
  }
  for (auto& c : enters) {
    Tell(c.a.get(), c.b.get(), true);
    Tell(c.b.get(), c.a.get(), true);
  }
}

}  // namespace engine
