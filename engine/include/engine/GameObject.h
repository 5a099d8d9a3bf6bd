#pragma once
/// Scene objects: name, tag, layer, active flags, transform, parent and children, components.
/// A parent owns its children; the world owns the top-level objects; a template owns its
/// prototype hierarchy (which never receives lifecycle calls).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Component;
class GameObject;
class World;
struct TypeInfo;

namespace detail {
/// A dense number for the dynamic type of a component, assigned on first use.
int CastIndexOf(const Component& c);

/// Cast indices with a table entry (there are far fewer types); others take the plain cast.
constexpr std::size_t kKnownCastTypes = 512;
/// By cast index, whether that dynamic type is a T: 0 unknown, 1 is a T, 2 is not. Plain
/// storage, so reading it costs no first-use check.
template <class T>
inline thread_local std::int8_t knownCasts[kKnownCastTypes];

/// ComponentCast of `c`, whose cast index is `i`; `c` is read only the first time a type is met.
template <class T, class C>
T* CastByIndex(C* c, std::size_t i) {
  if (i >= kKnownCastTypes) return dynamic_cast<T*>(c);
  std::int8_t& known = knownCasts<T>[i];
  if (known == 0) known = dynamic_cast<T*>(c) ? 1 : 2;
  return known == 1 ? static_cast<T*>(c) : nullptr;
}

/// dynamic_cast<T*> from a component, with the answer for each dynamic type worked out once:
/// a failed dynamic_cast walks the whole class hierarchy comparing type names, and lookups
/// by type run for every unit every frame. Same result as the cast it stands for.
template <class T, class C>
T* ComponentCast(C* c) {
  if constexpr (std::is_base_of_v<C, T>) return CastByIndex<T>(c, static_cast<std::size_t>(c->castIndex()));
  else return dynamic_cast<T*>(c);
}

/// Kinds of component that walks of the scene look for (canvases, rectangles, animators ...), one
/// bit each, so that a walk skips the subtrees that hold none. An object's bits are set when a
/// component of the kind is attached in its subtree, or a subtree holding one is moved under it,
/// and never cleared: a subtree without the bit surely holds no such component.
using SubtreeKinds = std::uint32_t;
/// A new kind (at most 32); `is` tells whether a component is of it. Registered before main.
SubtreeKinds RegisterSubtreeKind(bool (*is)(const Component&));
/// The kinds the component is of.
SubtreeKinds KindsOf(const Component& c);
/// T::kSubtreeKind where T registered one, else 0 (no skipping).
template <class T>
SubtreeKinds SubtreeKindOf() {
  if constexpr (requires { T::kSubtreeKind; }) return T::kSubtreeKind;
  else return 0;
}
}  // namespace detail

/// Placement of an object relative to its parent. Part of its GameObject, never detached.
/// World position, rotation and scale are kept once worked out: every write of a local placement
/// and every change of parent goes through here and forgets them for the object and all below it.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);

  Vec3 position() const {
    if (!worldKnown_) KnowWorld();
    return worldPosition_;
  }
  void SetPosition(Vec3 world);
  Quat rotation() const {
    if (!turnKnown_) KnowTurn();
    return worldRotation_;
  }
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  Vec3 lossyScale() const {
    if (!turnKnown_) KnowTurn();
    return worldScale_;
  }
  /// Comes to know the world placement and tells how many times it was forgotten before. While
  /// the number stays the same, no placement here or above and no parent above changed: every
  /// such change forgets the known placements from there down, and this one is known from now.
  std::uint64_t WorldPlacementVersion() const {
    if (!worldKnown_) KnowWorld();
    return worldForgotten_;
  }

  Vec3 TransformPoint(Vec3 local) const;
  /// TransformPoint of each point, going up the parents once for all of them.
  template <std::size_t N>
  std::array<Vec3, N> TransformPoints(std::array<Vec3, N> points) const {
    for (const Transform* t = this; t; t = t->parent())
      for (Vec3& p : points) p = t->localPosition_ + t->localRotation_.Rotate(Vec3::Scale(t->localScale_, p));
    return points;
  }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  Transform* parent() const;
  /// Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
  void SetParent(Transform* p, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int i) const;
  /// A descendant by "A/B/C" path of names, or null.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class World;
  /// Works out the world position, the parents' first: the parent's TransformPoint of the local
  /// one, step by step up the chain as it always was, for the very same floats.
  void KnowWorld() const;
  /// Works out the world rotation and scale on the parent's, apart from the position: most who
  /// ask after a move want the position alone.
  void KnowTurn() const;
  /// Forgets the world placement here and below. A known placement implies known placements
  /// above, so the walk stops at an object that knows none, and goes through the children only
  /// until none of them knows its own (knownChildren_).
  void ForgetWorld();

  GameObject& owner_;
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  Vec3 localEuler_;
  Quat localRotation_;
  mutable bool worldKnown_ = false;
  mutable bool turnKnown_ = false;  ///< world rotation and scale known; only ever with worldKnown_
  /// At least the number of children that know their world placement: counted as each comes to
  /// know it, uncounted as it forgets (always under the parent that counted it); a known child
  /// destroyed stays counted until this object's next full walk of its children.
  mutable std::uint32_t knownChildren_ = 0;
  std::uint64_t worldForgotten_ = 0;  ///< counted by ForgetWorld as a known placement is forgotten
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_;
};

/// An object's tag. Setting one other than "Untagged" marks the object and those above it (a kind
/// of its own among the subtree kinds), so that searches by tag skip the subtrees never tagged.
class ObjectTag {
 public:
  explicit ObjectTag(GameObject& owner) : owner_(owner) {}
  ObjectTag(const ObjectTag&) = delete;
  ObjectTag& operator=(const ObjectTag& other) { return *this = other.value_; }
  ObjectTag& operator=(std::string value);

  operator const std::string&() const { return value_; }
  const std::string& str() const { return value_; }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.value_ == b.value_; }

 private:
  GameObject& owner_;
  std::string value_ = "Untagged";
};

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  /// A new object in the current world, top level or under `parent`.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  /// A new object outside any world, owned by the caller (templates, tests).
  static std::unique_ptr<GameObject> CreateDetached(const std::string& name);

  std::string name;
  ObjectTag tag{*this};
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs Awake (first time) and OnEnable on components that become active;
  /// deactivating runs OnDisable and stops their routines.
  void SetActive(bool value);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* root();
  /// Takes ownership of a detached hierarchy as the last child (building templates and scenes).
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  /// Room for this many components and children, for building a copy of a known shape.
  void Reserve(std::size_t components, std::size_t children);
  /// Path of names from the top-level object: "A/B/C".
  std::string Path() const;
  /// The world this object lives in; null for a detached (template) hierarchy.
  World* world() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto* c = new T(std::forward<Args>(args)...);
    Attach(c);
    return c;
  }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const {
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (auto* t = CastAt<T>(i)) return t;
    return nullptr;
  }
  /// Calls `f` with each component that is a T, in order, reading only the ones it finds (walks
  /// over many objects ask this rather than casting every component).
  template <class T, class F>
  void ForEachComponent(F f) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (auto* t = CastAt<T>(i)) f(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (auto* t = CastAt<T>(i)) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the named method on every component of this object that declares it.
  /// Returns whether any did.
  bool SendMessage(const std::string& method, const struct MethodArg& arg);
  bool SendMessage(const std::string& method);

  bool CompareTag(const std::string& t) const { return tag == t; }

  /// False when no component of these kinds can be in this object or below it (0: any kind).
  bool SubtreeMayHold(detail::SubtreeKinds kinds) const { return kinds == 0 || (subtreeKinds_ & kinds) != 0; }

  /// The UI layout pass (Canvas) skips subtrees it laid out with nothing changed since. Whatever
  /// can change a layout (a rect transform's or canvas's field, a move of the transform, a change
  /// of components, children, activity or enabled flags) calls this for the object it changes:
  /// the object and every object above it are laid out again at the next pass, and its world
  /// notes the top-level object (the passes leave the others alone).
  void ForgetLayout();

 private:
  friend class Transform;
  friend class World;
  friend class Component;
  friend class ObjectTag;
  friend class SceneOrderList;
  friend class Canvas;
  /// Kept by the layout pass: `clean` when the pass last laid the subtree out with nothing
  /// changing, handed from above the parent's rect transform (or null), its rectangle and whether
  /// a canvas is above. Cleared by ForgetLayout.
  ///
  /// The pass before the pointer's hit test also notes what a hit may land on; `notesClean` when
  /// that pass last walked or copied the subtree clean and no pass walked it since, with the hit
  /// fields handed from above (`raycasts`, the outermost canvas and whether it is on the screen).
  /// `notesPlaced`: the subtree's notes lay `notesAt` from its parent's in those of the last such
  /// pass, `notesCount` of them. `readsPlace`: the last pass that marked it read its own transform
  /// (a rect transform placed in its parent's rectangle, or a root screen canvas); `screenPlaced`:
  /// it was a root screen canvas, placed by the screen's size then, `screen`, and under a parent
  /// also by what it read of the parent's world placement, `parentReads`. `watchBelow`: a root
  /// screen canvas under a parent lies below (not itself), whose reads are compared at each pass;
  /// a top-level object keeps those below it in `watched`, each with its world placement version
  /// as the pass left it.
  /// `keptReads`: what was last read of the parent's world placement, while the object's own world
  /// placement version (which any change of a placement above, or of the parent, moves on) and
  /// the screen's size are `keptReadsVersion` and `keptReadsScreen`.
  struct LayoutMark {
    bool clean = false;
    bool readsPlace = false;
    bool screenPlaced = false;
    bool watchBelow = false;
    bool covered = false;
    bool notesClean = false;
    bool notesPlaced = false;
    bool raycasts = false;
    bool onScreen = false;
    const void* parentRect = nullptr;
    const void* outer = nullptr;
    std::array<float, 4> rect{};
    std::array<std::uint32_t, 2> notesAt{};
    std::array<std::uint32_t, 2> notesCount{};
    std::array<int, 2> screen{};
    std::array<float, 10> parentReads{};
    bool readsKept = false;
    std::uint64_t keptReadsVersion = 0;
    std::array<int, 2> keptReadsScreen{};
    std::array<float, 10> keptReads{};
    std::vector<std::pair<const GameObject*, std::uint64_t>> watched;
  };
  /// Re-parented (or put in a world): the notes of its last hit pass lay under another parent.
  void ForgetLayoutPlace() {
    layout_.notesPlaced = false;
    ForgetLayout();
  }
  /// A placement write: the layout reads the transforms only of objects it marked, and a marked
  /// object's marks above are set, so an unmarked object asks nothing of those above. Of a marked
  /// object it reads only a placed rect transform's and a root screen canvas's (one under a
  /// parent compares what it reads of the parent at each pass): a unit moving with its label
  /// canvas leaves the marks.
  void LayoutMoved() {
    if (layout_.clean && layout_.readsPlace) ForgetLayout();
  }
  void Attach(Component* c);
  void PropagateActive(bool wasActive);
  void SetWorldRecursive(World* w);
  /// Works activeInHierarchy_ out again from the parent's, and below where it changed.
  void RefreshActiveInHierarchy();
  /// Marks this object and those above it as holding `kinds`.
  void AddSubtreeKinds(detail::SubtreeKinds kinds);
  /// The kind marking subtrees that hold (or held) an object tagged other than "Untagged".
  static const detail::SubtreeKinds kTaggedKind;
  /// ComponentCast of the i-th component, by the cast index kept beside it: look-ups by type
  /// then read only the component they find.
  template <class T>
  T* CastAt(std::size_t i) const {
    Component* c = components_[i].get();
    if constexpr (std::is_base_of_v<Component, T>) return detail::CastByIndex<T>(c, componentCasts_[i]);
    else return dynamic_cast<T*>(c);
  }

  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  ///< activeSelf_ here and above, kept as either changes
  detail::SubtreeKinds subtreeKinds_ = 0;
  LayoutMark layout_;
  GameObject* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::size_t> componentCasts_;  ///< the cast index of each component, in the same order
};

inline Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& ch : children_)
    for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace engine
