/*
 * Keeps the object tree and what is derived from it: world placement, activity, layout marks and
 * subtree kind bits. Transform stores local values and works out world ones on request; a changed
 * local value makes the object and its descendants forget theirs. A child is owned by its parent's
 * list, a root by its World or, when detached, by its caller. SetParent and AdoptChild move that
 * ownership and bring the derived state up to date before they pass a change of activity to the
 * World.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/Types.h"
#include "engine/World.h"

namespace engine {

// ---- Transform ----------------------------------------------------------------------------

void Transform::SetLocalPosition(Vec3 p) {
  // Setting the same bits again changes nothing, which spares the subtree from working out its
  // placement anew.
  if (SameBits(p, localPosition_)) return;
  localPosition_ = p;
  owner_.LayoutMoved();
  ForgetWorld();
}

void Transform::SetLocalScale(Vec3 s) {
  if (SameBits(s, localScale_)) return;
  localScale_ = s;
  owner_.LayoutMoved();
  ForgetWorld();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  if (!SameBits(e, localEuler_)) owner_.LayoutMoved();
  localEuler_ = e;
  Quat q = Quat::Euler(e);
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  owner_.LayoutMoved();
  ForgetWorld();
}

void Transform::SetLocalRotation(Quat q) {
  Vec3 e = q.ToEuler();
  if (!SameBits(e, localEuler_)) owner_.LayoutMoved();
  localEuler_ = e;
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  owner_.LayoutMoved();
  ForgetWorld();
}

// A known object has known ancestors: the parent is worked out first and counts this child in
// knownChildren_. ForgetWorld relies on this, since below an object that is not known there is
// nothing to forget. Call it only while worldKnown_ is false, or the child is counted twice.
void Transform::KnowWorld() const {
  const Transform* p = parent();
  if (!p) {
    worldPosition_ = localPosition_;
  } else {
    if (!p->worldKnown_) p->KnowWorld();
    worldPosition_ = p->TransformPoint(localPosition_);
    ++p->knownChildren_;
  }
  worldKnown_ = true;
}

void Transform::KnowTurn() const {
  // Known rotations and scales are forgotten with the positions, so a parent's worked out now is
  // the one it would have had beside its position.
  if (!worldKnown_) KnowWorld();
  if (const Transform* p = parent()) {
    if (!p->turnKnown_) p->KnowTurn();
    worldRotation_ = p->worldRotation_ * localRotation_;
    worldScale_ = Vec3::Scale(p->worldScale_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  turnKnown_ = true;
}

void Transform::ForgetWorld() {
  if (!worldKnown_) return;
  worldKnown_ = false;
  turnKnown_ = false;
  ++worldForgotten_;
  if (Transform* p = parent()) --p->knownChildren_;
  // The children lie all over memory, and most never had their placement asked for: visit them
  // only while the count says some still know theirs.
  for (auto& c : owner_.children_) {
    // Each child that forgets lowers this count in its own call, so with 2 of 100 children known
    // the loop ends as soon as both have been visited.
    if (knownChildren_ == 0) break;
    c->transform_.ForgetWorld();
  }
  knownChildren_ = 0;
}

// Climbs from this object to the root, applying scale, rotation and position at each level. With
// position (1, 0, 0), scale 2 and no rotation, the point (3, 0, 0) becomes (7, 0, 0) in the
// parent's space.
Vec3 Transform::TransformPoint(Vec3 v) const {
  for (const Transform* t = this; t; t = t->parent())
    v = t->localPosition_ + t->localRotation_.Rotate(Vec3::Scale(t->localScale_, v));
  return v;
}

// A divisor of almost zero gives 0, so an axis scaled flat does not put infinities into positions
// and scales.
static Vec3 SafeDiv(Vec3 a, Vec3 b) {
  auto d = [](float x, float y) { return std::fabs(y) < 1e-12f ? 0.f : x / y; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}

// Undoes the ancestors first, from the root down, then this level's position, rotation and scale:
// the reverse of TransformPoint. Its 7 leads back to (7 - 1) / 2 = 3.
Vec3 Transform::InverseTransformPoint(Vec3 w) const {
  Vec3 p = parent() ? parent()->InverseTransformPoint(w) : w;
  return SafeDiv(localRotation_.Inverse().Rotate(p - localPosition_), localScale_);
}

void Transform::SetPosition(Vec3 w) { SetLocalPosition(parent() ? parent()->InverseTransformPoint(w) : w); }

void Transform::SetRotation(Quat w) { SetLocalRotation(parent() ? parent()->rotation().Inverse() * w : w); }

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  GameObject* np = p ? &p->owner_ : nullptr;
  GameObject& me = owner_;
  if (np == me.parent_) return;
  for (GameObject* a = np; a; a = a->parent_)
    if (a == &me) return;  // would make a cycle
  // Read before anything moves; afterwards these would be worked out under the new parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = me.activeInHierarchy();

  // Take ownership out of the old container.
  std::unique_ptr<GameObject> self;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == &me; });
    if (it != v.end()) { self = std::move(*it); v.erase(it); }
  };
  World* w = me.world_;
  if (me.parent_) take(me.parent_->children_);
  else if (w) take(w->roots_);
  if (!self) return;  // a detached root: owned by its caller, cannot be moved here

  if (me.parent_) me.parent_->ForgetLayout();
  ForgetWorld();  // under the old parent, which counts it among its known children
  // The link has to change before the refresh, which works out activity from the parent. wasActive
  // keeps the old answer, so that PropagateActive can tell at the end whether anything changed.
  me.parent_ = np;
  me.RefreshActiveInHierarchy();
  if (np) np->AddSubtreeKinds(me.subtreeKinds_);
  if (np) np->children_.push_back(std::move(self));
  else if (w) w->roots_.push_back(std::move(self));
  me.ForgetLayoutPlace();
  World* nw = np ? np->world_ : w;
  if (nw != me.world_) me.SetWorldRecursive(nw);
  World::AfterMove(me, w);

  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // Divided per axis: a world scale of 6 under a parent of scale 2 becomes a local 3.
    SetLocalScale(p ? SafeDiv(ws, p->lossyScale()) : ws);
  }
  for (std::size_t i = 0; i < me.components_.size(); ++i) me.components_[i]->OnParentChanged(worldPositionStays);
  me.PropagateActive(wasActive);
}

int Transform::childCount() const { return int(owner_.children_.size()); }

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return &owner_.children_[i]->transform_;
}

// Goes down one name per level, takes the first child that matches and never tries a later sibling
// of the same name. With two children "A" of which only the second holds "B", "A/B" gives null. An
// empty path or a trailing slash asks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
  const GameObject* cur = &owner_;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part) { next = c.get(); break; }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(&cur->transform_);
}

static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject& g) {
  if (g.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&g.parent()->children());
  if (g.world()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&g.world()->roots());
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto* v = SiblingsOf(owner_);
  if (!v) return 0;
  for (size_t i = 0; i < v->size(); ++i)
    if ((*v)[i].get() == &owner_) return int(i);
  return 0;
}

void Transform::SetSiblingIndex(int i) {
  auto* v = SiblingsOf(owner_);
  if (!v || v->empty()) return;
  int cur = GetSiblingIndex();
  // Out-of-range values go to the nearest end. The index is the object's place after the move:
  // sending A of A B C D to 2 gives B C A D.
  i = std::clamp(i, 0, int(v->size()) - 1);
  auto self = std::move((*v)[cur]);
  v->erase(v->begin() + cur);
  v->insert(v->begin() + i, std::move(self));
  owner_.ForgetLayout();
  World::AfterMove(owner_, owner_.world_);
}

void Transform::SetAsLastSibling() {
  auto* v = SiblingsOf(owner_);
  if (v) SetSiblingIndex(int(v->size()) - 1);
}

// ---- GameObject ---------------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

// The explicit clears fix the order: children are destroyed before this object's components.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  return World::Current().CreateObject(name, parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name) {
  return std::make_unique<GameObject>(name);
}

// A child's state follows from its parent's, so this object is settled before the loop. A child
// that is itself switched off stays inactive, and the walk ends there.
void GameObject::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  if (now) World::StartMayChange();
  activeInHierarchy_ = now;
  for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  ForgetLayout();
  RefreshActiveInHierarchy();
  // Comes last, so that the whole subtree already has its new state when the World is told.
  PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
  if (!world_) return;
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (now) world_->Activate(*this);
  else world_->Deactivate(*this);
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

std::string GameObject::Path() const {
  std::string p = name;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name + "/" + p;
  return p;
}

World* GameObject::world() const { return world_; }

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* c = child.get();
  bool was = c->activeInHierarchy();
  c->transform_.ForgetWorld();  // before it joins: this object never counted it
  c->parent_ = this;
  c->RefreshActiveInHierarchy();
  AddSubtreeKinds(c->subtreeKinds_);
  children_.push_back(std::move(child));
  c->ForgetLayoutPlace();
  // A child that enters a world is activated if it is active at all, even if it was so while
  // detached, since this world has not been told of it. Within the same world only a change
  // counts.
  if (world_ != c->world_) {
    c->SetWorldRecursive(world_);
    World::AfterMove(*c, nullptr);
    if (world_ && c->activeInHierarchy()) world_->Activate(*c);
  } else {
    World::AfterMove(*c, nullptr);
    c->PropagateActive(was);
  }
  return c;
}

void GameObject::Reserve(std::size_t components, std::size_t children) {
  components_.reserve(components);
  componentCasts_.reserve(components);
  children_.reserve(children);
}

void GameObject::SetWorldRecursive(World* w) {
  world_ = w;
  for (auto& c : children_) c->SetWorldRecursive(w);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.newComponent) return nullptr;
  Component* c = type.newComponent();
  Attach(c);
  return c;
}

// No component passes this test. The bit is set by giving an object a tag, and so spreads to the
// ancestors like any other kind.
const detail::SubtreeKinds GameObject::kTaggedKind = detail::RegisterSubtreeKind([](const Component&) { return false; });

ObjectTag& ObjectTag::operator=(std::string value) {
  value_ = std::move(value);
  // Going back to "Untagged" leaves the bit set, so it says that a tag may be found in the
  // subtree, not that one is there.
  if (value_ != "Untagged") owner_.AddSubtreeKinds(GameObject::kTaggedKind);
  return *this;
}

void GameObject::ForgetLayout() {
  // To the top: a subtree left unmarked (inactive, or without UI) may sit under a marked object.
  GameObject* g = this;
  for (;; g = g->parent_) {
    g->layout_.clean = g->layout_.notesClean = false;
    if (!g->parent_) break;
  }
  if (g->world_) g->world_->layoutForgotten_.Note(g);
}

// With kinds 6 and an object that has 2, bit 4 is missing, so it is added and the walk goes on; a
// parent that already has 6 ends it.
void GameObject::AddSubtreeKinds(detail::SubtreeKinds kinds) {
  // Every object's bits include its children's, so the walk up stops where they are known.
  for (GameObject* g = this; g && (kinds & ~g->subtreeKinds_); g = g->parent_) g->subtreeKinds_ |= kinds;
}

// Takes ownership of c. components_ and componentCasts_ grow together, so that one index means the
// same component in both; code that adds, removes or reorders entries must keep them in step.
void GameObject::Attach(Component* c) {
  c->owner_ = this;
  AddSubtreeKinds(detail::KindsOf(*c));
  components_.emplace_back(c);
  componentCasts_.push_back(static_cast<std::size_t>(c->castIndex()));
  ForgetLayout();
  if (world_) world_->Attached(c);
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
  bool any = false;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // A component about to be destroyed gets no more messages. The others are all called, even
    // after one has answered.
    if (c->destroyPending()) continue;
    any |= c->CallMethod(method, arg);
  }
  return any;
}

bool GameObject::SendMessage(const std::string& method) { return SendMessage(method, MethodArg{}); }

}  // namespace engine
