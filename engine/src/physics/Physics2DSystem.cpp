#include "physics/Physics2DSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Physics2D.h"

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

// Contacts are told to the components of an object that is still there and active, those
// that handle them (the others would do nothing).
void Tell(Collider2D* self, Collider2D* other, bool enter, std::vector<Ref<Component>>& targets) {
  if (!self) return;
  GameObject& g = self->gameObject();
  if (g.destroyPending() || !g.activeInHierarchy() || !g.SubtreeMayHold(kHearsTriggers)) return;
  // A handler may add components or destroy things: work on a snapshot and recheck each one.
  targets.clear();
  for (auto& c : g.components())
    if (c->Type().hearsTriggers) targets.emplace_back(c.get());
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
  c->listedIn_ = this;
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
  if (c->listedIn_ == this) c->listedIn_ = nullptr;
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c->instanceId(),
                             [](const Slot& s, std::uint64_t v) { return s.id < v; });
  if (at == colliders_.end() || at->id != c->instanceId() || !at->collider) return;
  // The last step may have seen it; whether its object comes to hear before the next still counts.
  auto seen = std::lower_bound(lastStep_.begin(), lastStep_.end(), at->id,
                               [](const StepCollider& s, std::uint64_t v) { return s.id < v; });
  if (seen != lastStep_.end() && seen->id == at->id) leftSinceStep_.push_back(at->collider);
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

std::vector<Physics2DSystem::Entry> Physics2DSystem::TakingPartOf(const std::vector<GameObject*>& objects,
                                                                  int layerMask) const {
  std::vector<std::pair<std::uint64_t, Collider2D*>>& found = ofObjects_;
  found.clear();
  for (GameObject* g : objects) {
    if (!g) continue;
    for (auto& component : g->components()) {
      Collider2D* c = detail::ComponentCast<Collider2D>(component.get());
      if (!c) continue;
      // Listed here exactly when the whole walk would meet it: a live slot of its own.
      if (c->listedIn_ == this) found.emplace_back(c->instanceId(), c);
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

const Ref<Collider2D>* Physics2DSystem::LeftSinceStep(std::uint64_t id) const {
  for (const auto& r : leftSinceStep_)
    if (r.get() && r->instanceId() == id) return &r;
  return nullptr;
}

Ref<Collider2D> Physics2DSystem::RefOf(std::uint64_t id) const {
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                             [](const Slot& s, std::uint64_t v) { return s.id < v; });
  if (at != colliders_.end() && at->id == id && at->collider) return at->collider;
  const Ref<Collider2D>* left = LeftSinceStep(id);
  return left ? *left : Ref<Collider2D>();
}

void Physics2DSystem::TakeStep() {
  step_.clear();
  fresh_.clear();
  const std::size_t slots = colliders_.size();
  // Thousands of colliders and their objects lie all over memory: then the reads of many are set
  // under way at once, in passes, each asked for a few places ahead (an object's flags follow its
  // transform). A few dozen are read one by one.
  constexpr std::size_t kAhead = 8;
  const bool inPasses = slots >= kInPassesFrom;
  // OnLayers(c, -1) and Hears(c), written out: every layer there is is on the mask.
  auto stateOf = [](const Collider2D& c) {
    const GameObject& g = c.gameObject();
    const bool onLayers = TakesPart(c) && g.layer >= 0 && g.layer < 32;
    return SlotState{onLayers, g.SubtreeMayHold(kHearsTriggers), c.isTrigger, g.instanceId()};
  };
  if (inPasses) {
    slotColliders_.resize(slots);
    for (std::size_t i = 0; i < slots; ++i) slotColliders_[i] = colliders_[i].collider.get();
    slotState_.resize(slots);
    for (std::size_t i = 0; i < slots; ++i) {
      if (i + kAhead < slots)
        if (const Collider2D* ahead = slotColliders_[i + kAhead]) __builtin_prefetch(ahead);
      if (i + kAhead / 2 < slots)
        if (const Collider2D* ahead = slotColliders_[i + kAhead / 2]) {
          const GameObject& g = ahead->gameObject();
          __builtin_prefetch(&g);
          __builtin_prefetch(&g.transform() + 1);
        }
      if (Collider2D* c = slotColliders_[i]) slotState_[i] = stateOf(*c);
    }
  }
  // The last step's colliders are in id order like the slots: walk both together.
  std::size_t k = 0;
  bool allAsBefore = true;  // every collider taken was in the last step, as it was there
  auto noSlot = [&](std::size_t at) {
    const Ref<Collider2D>* left = LeftSinceStep(lastStep_[at].id);
    Collider2D* c = left ? left->get() : nullptr;
    if (!lastStep_[at].hears && c && Hears(*c)) fresh_.push_back(at);
  };
  for (std::size_t i = 0; i < slots; ++i) {
    // The outline reads the transforms above the collider: the nearest is asked for ahead.
    if (inPasses && i + kAhead / 2 < slots)
      if (const Collider2D* ahead = slotColliders_[i + kAhead / 2]) __builtin_prefetch(&ahead->transform());
    const std::uint64_t id = colliders_[i].id;
    while (k < lastStep_.size() && lastStep_[k].id < id) noSlot(k++);
    const bool seen = k < lastStep_.size() && lastStep_[k].id == id;
    Collider2D* c = inPasses ? slotColliders_[i] : colliders_[i].collider.get();
    if (!c) {
      if (seen) noSlot(k++);
      continue;
    }
    const SlotState state = inPasses ? slotState_[i] : stateOf(*c);
    if (seen && !lastStep_[k].hears && state.hears) fresh_.push_back(k);
    const StepCollider* before = seen ? &lastStep_[k] : nullptr;
    if (seen) ++k;
    if (!state.takesPart) continue;
    const ColliderShape& shape = c->CurrentShape();
    step_.push_back({id, state.objectId, c, shape, state.trigger, state.hears, c->outlinesMade_});
    allAsBefore = allAsBefore && before && before->objectId == state.objectId && before->trigger == state.trigger &&
                  before->hears == state.hears && before->outlineMade == c->outlinesMade_;
  }
  while (k < lastStep_.size()) noSlot(k++);
  // As many as before, each found among them: the very colliders of the last step.
  stepAsBefore_ = allAsBefore && step_.size() == lastStep_.size();
}

void Physics2DSystem::AdoptContactsOfNewListeners() {
  // The pairs the last step's search met with each such collider, by the same tests.
  pairs_.Among(lastStep_, fresh_, found_);
  std::vector<Contact> adopted;
  for (auto [i, j] : found_) {
    const StepCollider* lo = &lastStep_[i];
    const StepCollider* hi = &lastStep_[j];
    if (hi->id < lo->id) std::swap(lo, hi);
    adopted.push_back({{lo->id, hi->id}, RefOf(lo->id), RefOf(hi->id)});
  }
  // Contacts already followed keep their place; a pair of two new listeners is found twice.
  for (auto& c : contacts_) adopted.push_back(std::move(c));
  std::stable_sort(adopted.begin(), adopted.end(), [](const Contact& l, const Contact& r) { return l.key < r.key; });
  contacts_.clear();
  for (auto& c : adopted)
    if (contacts_.empty() || contacts_.back().key != c.key) contacts_.push_back(std::move(c));
}

void Physics2DSystem::UpdateContacts() {
  TakeStep();
  // The same colliders with the same outlines and flags as the last step touch in the same
  // pairs: every contact stays, and nothing is told (the plain search looks again all the same).
  if (stepAsBefore_ && fresh_.empty() && !Physics2D::plainContactSweep) {
    std::swap(lastStep_, step_);
    leftSinceStep_.clear();
    return;
  }
  if (!fresh_.empty()) AdoptContactsOfNewListeners();

  // Contacts are sorted by their instance ids, so the order the pairs are found in does not matter.
  pairs_.Find(step_, Physics2D::plainContactSweep, found_);
  // Positions in the step follow the instance ids: ordering the pairs by their positions, the
  // lower first, orders them by key. By the lower position into buckets, each bucket sorted.
  bucketStart_.assign(step_.size() + 1, 0);
  for (auto& [i, j] : found_) {
    if (j < i) std::swap(i, j);
    ++bucketStart_[i + 1];
  }
  for (std::size_t b = 1; b < bucketStart_.size(); ++b) bucketStart_[b] += bucketStart_[b - 1];
  byLower_.resize(found_.size());
  for (auto [i, j] : found_) byLower_[bucketStart_[i]++] = ContactPairs::IndexPair{i, j};
  // Each bucket now ends where the next began.
  for (std::size_t b = 0, from = 0; b < step_.size(); from = bucketStart_[b++])
    std::sort(byLower_.begin() + std::ptrdiff_t(from), byLower_.begin() + std::ptrdiff_t(bucketStart_[b]));
  now_.clear();
  for (auto [i, j] : byLower_) now_.push_back({{step_[i].id, step_[j].id}, step_[i].collider, step_[j].collider});
  std::swap(lastStep_, step_);
  leftSinceStep_.clear();

  // Exits first (a collider that left one volume and entered another hears it in that order),
  // then enters, each in order of the pair's instance ids. The contact lists are settled before
  // any handler runs, so handlers that move or destroy things are seen next frame.
  kept_.clear();
  exits_.clear();
  enters_.clear();
  std::size_t o = 0, n = 0;
  while (o < contacts_.size() || n < now_.size()) {
    if (n == now_.size() || (o < contacts_.size() && contacts_[o].key < now_[n].key)) {
      exits_.push_back(std::move(contacts_[o++]));
    } else if (o == contacts_.size() || now_[n].key < contacts_[o].key) {
      enters_.push_back(kept_.size());
      kept_.push_back({now_[n].key, now_[n].a, now_[n].b});
      ++n;
    } else {
      kept_.push_back(std::move(contacts_[o++]));
      ++n;
    }
  }
  // Handlers cannot reach the contact list, so the entered contacts stay where they are.
  std::swap(contacts_, kept_);

  for (auto& c : exits_) {
    // Either side may be gone; a destroyed collider is reported to the other side as null.
    Collider2D* a = c.a.get();
    Collider2D* b = c.b.get();
    Tell(a, b, false, told_);
    Tell(b, a, false, told_);
  }
  for (std::size_t at : enters_) {
    const Contact& c = contacts_[at];
    Tell(c.a.get(), c.b.get(), true, told_);
    Tell(c.b.get(), c.a.get(), true, told_);
  }
  exits_.clear();
  told_.clear();
}

}  // namespace engine
