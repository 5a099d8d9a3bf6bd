#include "physics/Physics2DSystem.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

const bool kRegistered = World::RegisterSystem([] { return std::make_unique<Physics2DSystem>(); });

// Objects holding a component that handles contacts; contacts of the others are not followed.
const detail::SubtreeKinds kHearsTriggers =
    detail::RegisterSubtreeKind([](const Component& c) { return c.Type().hearsTriggers; });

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

std::vector<Physics2DSystem::Entry> Physics2DSystem::TakingPartOf(const std::vector<GameObject*>& objects,
                                                                  int layerMask) const {
  std::vector<std::pair<std::uint64_t, Collider2D*>> found;
  for (GameObject* g : objects) {
    if (!g) continue;
    for (Collider2D* c : g->GetComponents<Collider2D>()) {
      // Known here exactly when the whole walk would meet it: a live slot of its own.
      const std::uint64_t id = c->instanceId();
      auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                                 [](const Slot& s, std::uint64_t v) { return s.id < v; });
      if (at == colliders_.end() || at->id != id || at->collider.get() != c) continue;
      found.emplace_back(id, c);
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Entry> out;
  out.reserve(found.size());
  for (auto& [id, c] : found)
    if (OnLayers(*c, layerMask)) out.push_back(Entry{c, c->CurrentShape()});
  return out;
}

void Physics2DSystem::Run(FramePhase phase, World&) {
  if (phase == FramePhase::Physics) UpdateContacts();
}

bool Physics2DSystem::Hears(const Collider2D& c) { return c.gameObject().SubtreeMayHold(kHearsTriggers); }

void Physics2DSystem::AdoptContactsOfNewListeners() {
  std::vector<std::size_t> fresh;
  for (std::size_t i = 0; i < lastStep_.size(); ++i) {
    const Seen& s = lastStep_[i];
    if (s.hears) continue;
    Collider2D* c = s.collider.get();
    if (c && Hears(*c)) fresh.push_back(i);
  }
  if (fresh.empty()) return;
  // The pairs the last step's sweep found with each such collider, by the same tests.
  std::vector<Contact> adopted;
  auto touch = [&](const Seen& a, const Seen& b) {
    if (b.shape.empty || b.shape.min.y >= a.shape.max.y || a.shape.min.y >= b.shape.max.y) return;
    if (!a.trigger && !b.trigger) return;
    if (a.objectId == b.objectId || !a.shape.Overlaps(b.shape)) return;
    const Seen* lo = &a;
    const Seen* hi = &b;
    if (hi->id < lo->id) std::swap(lo, hi);
    adopted.push_back({{lo->id, hi->id}, lo->collider, hi->collider});
  };
  for (std::size_t f : fresh) {
    const Seen& x = lastStep_[f];
    if (x.shape.empty) continue;
    for (std::size_t j = 0; j < f; ++j) {
      const Seen& y = lastStep_[j];
      if (!y.shape.empty && x.shape.min.x < y.shape.max.x) touch(y, x);
    }
    for (std::size_t j = f + 1; j < lastStep_.size(); ++j) {
      const Seen& y = lastStep_[j];
      if (y.shape.min.x >= x.shape.max.x) break;
      touch(x, y);
    }
  }
  // Contacts already followed keep their place; a pair of two new listeners is found twice.
  for (auto& c : contacts_) adopted.push_back(std::move(c));
  std::stable_sort(adopted.begin(), adopted.end(), [](const Contact& l, const Contact& r) { return l.key < r.key; });
  contacts_.clear();
  for (auto& c : adopted)
    if (contacts_.empty() || contacts_.back().key != c.key) contacts_.push_back(std::move(c));
}

void Physics2DSystem::UpdateContacts() {
  AdoptContactsOfNewListeners();
  std::vector<Entry> live = Snapshot();

  // Sweep along x: only colliders whose bounds overlap in x are tested further. The order of
  // the sweep does not matter: contacts are sorted by their instance ids below.
  std::sort(live.begin(), live.end(), [](const Entry& l, const Entry& r) { return l.shape.min.x < r.shape.min.x; });
  std::vector<char> hears(live.size());
  std::vector<std::size_t> hearing;  // positions in `live` of colliders whose objects hear
  for (std::size_t i = 0; i < live.size(); ++i)
    if ((hears[i] = Hears(*live[i].collider))) hearing.push_back(i);
  struct Touch {
    PairKey key;
    Collider2D *a, *b;
  };
  std::vector<Touch> now;
  auto touch = [&](const Entry& a, const Entry& b) {
    if (b.shape.empty || b.shape.min.y >= a.shape.max.y || a.shape.min.y >= b.shape.max.y) return;
    if (!a.collider->isTrigger && !b.collider->isTrigger) return;
    if (&a.collider->gameObject() == &b.collider->gameObject()) return;
    if (!a.shape.Overlaps(b.shape)) return;
    Collider2D* lo = a.collider;
    Collider2D* hi = b.collider;
    if (hi->instanceId() < lo->instanceId()) std::swap(lo, hi);
    now.push_back({{lo->instanceId(), hi->instanceId()}, lo, hi});
  };
  // A pair where neither object hears is not followed: from a collider that does not hear, only
  // the later ones that do are tried, in the order the plain sweep meets them.
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Entry& a = live[i];
    if (a.shape.empty) continue;
    if (hears[i]) {
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        if (live[j].shape.min.x >= a.shape.max.x) break;
        touch(a, live[j]);
      }
    } else {
      for (auto k = std::upper_bound(hearing.begin(), hearing.end(), i); k != hearing.end(); ++k) {
        if (live[*k].shape.min.x >= a.shape.max.x) break;
        touch(a, live[*k]);
      }
    }
  }
  lastStep_.clear();
  lastStep_.reserve(live.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    Collider2D* c = live[i].collider;
    lastStep_.push_back({c->instanceId(), c->gameObject().instanceId(), Ref<Collider2D>(c), live[i].shape, c->isTrigger,
                         bool(hears[i])});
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
