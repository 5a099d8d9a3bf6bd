#pragma once
/// The world: every live object, the frame loop, routines, delayed calls and scene changes.
/// One frame, in order:
///   1. input and UI events            (systems at FramePhase::Input)
///   2. Start of new components      (execution order of the type, then creation order)
///   3. trigger contacts               (FramePhase::Physics)
///   4. Update                         (execution order of the type, then creation order)
///   5. routines waiting a frame, seconds or a condition; delayed calls
///   6. LateUpdate
///   7. animators                      (FramePhase::Animate; animation events fire here)
///   8. tweens                         (FramePhase::Tween)
///   9. render                         (FramePhase::Render)
///  10. routines waiting for the end of the frame
///  11. pending destroys, then a pending scene change
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ForgottenRoots.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {

class Scene;
class SceneOrderList;
class Template;
struct AsyncOperation;

enum class FramePhase { Input, Physics, Animate, Tween, Render };

/// A per-frame service of the engine (event system, physics, animators, tweens, renderer).
/// Systems are created by their factories when a world is made, in registration order.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(FramePhase phase, World& world) = 0;
  /// Before a scene's objects are unloaded (drop references into them).
  virtual void OnSceneUnload(World&) {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this thread's game (the last one constructed and still alive).
  static World& Current();
  static World* CurrentOrNull();

  /// Advances one frame of `unscaledDt` seconds; Time::deltaTime = unscaledDt × timeScale.
  void Step(float unscaledDt);

  // Objects.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  /// Takes a detached hierarchy into the world (as a top-level object or under `parent`).
  GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
  /// Clones a hierarchy (a live object or a template's prototype). References inside it are
  /// remapped to the copies; references outside it are kept.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
  GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
  /// Marks for removal at the end of the frame (children included).
  void Destroy(GameObject* g);
  void Destroy(Component* c);
  /// The object is kept when another scene is loaded.
  void DontDestroyOnLoad(GameObject* g);
  bool survivesSceneLoad(const GameObject* g) const;

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// Top-level or nested by path "A/B/C" from the top level, or null.
  GameObject* FindPath(const std::string& path) const;
  /// First active object with this name (depth-first in scene order).
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    for (auto& r : roots_)
      if (!found) VisitComponents(*r, includeInactive, detail::SubtreeKindOf<T>(), [&](Component* c) {
        if (!found) found = detail::ComponentCast<T>(c);
      });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& r : roots_)
      VisitComponents(*r, includeInactive, detail::SubtreeKindOf<T>(), [&](Component* c) {
        if (auto* t = detail::ComponentCast<T>(c)) out.push_back(t);
      });
    return out;
  }
  /// Keeps the components of one kind listed in scene order in every world made afterwards
  /// (registered before main; one kind at most).
  static bool KeepInSceneOrder(detail::SubtreeKinds kind, bool (*is)(const Component&));
  /// What FindObjectsOfType finds now of the kept kind, in the same order, without walking the
  /// scene (empty when no kind is kept). Good until the next call.
  const std::vector<Component*>& KeptInSceneOrder();
  /// Every component in scene order (depth-first), active objects only unless asked.
  std::vector<Component*> AllComponents(bool includeInactive = false) const;
  /// Depth-first in scene order.
  void ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive = false) const;
  /// Depth-first in scene order, the active objects of the subtrees that hold an object tagged
  /// other than "Untagged": every such object, and some untagged ones besides.
  void ForEachTaggedObject(const std::function<void(GameObject&)>& f) const;
  /// The walk of ForEachTaggedObject, for walks made every frame: `f` is called in place rather
  /// than through a std::function.
  template <class F>
  void VisitTaggedObjects(const F& f) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
      GameObject& r = *roots_[i];
      if (r.activeSelf_ && r.SubtreeMayHold(GameObject::kTaggedKind)) VisitTagged(r, f);
    }
  }

  // Scenes.
  /// Replaces the scene's objects with those of `scene` at the end of this frame (or at once,
  /// between frames). Objects kept by DontDestroyOnLoad survive.
  void LoadScene(std::shared_ptr<Scene> scene);
  /// Loads over the next frames; `op` reports progress and turns done once the scene is in place.
  void LoadSceneAsync(std::shared_ptr<Scene> scene, std::shared_ptr<AsyncOperation> op);
  const std::string& sceneName() const { return sceneName_; }
  /// True while a scene change is queued for the end of the frame.
  bool sceneChangePending() const { return bool(pendingScene_); }
  /// Frames run since the current scene was loaded (0 until its first frame is done).
  std::uint64_t sceneFrames() const { return sceneFrames_; }

  // Systems.
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  using SystemFactory = std::function<std::unique_ptr<System>()>;
  /// Registers a system kind for every world made afterwards (from static initialisers).
  static bool RegisterSystem(SystemFactory f);

  /// Runs between frames when nothing else does: called by the frame loop before it returns.
  void RunEndOfFrameActions();
  /// Queues a function to run at the start of the next frame (host callbacks, network results).
  void Post(std::function<void()> f);

  // Routines (used by Component).
  RoutineId StartRoutine(Component* owner, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component* owner);
  void AddInvoke(Component* owner, const std::string& method, float delay, float rate);
  void CancelInvokes(Component* owner, const std::string& method);
  bool HasInvoke(const Component* owner, const std::string& method) const;
  /// Routines and delayed calls still waiting (a long run checks these for leaks).
  std::size_t routineCount() const { return tasks_.size(); }
  std::size_t invokeCount() const { return invokes_.size(); }

  std::uint64_t frameCount() const { return frame_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class Canvas;
 public:
  struct Task;
 private:
  struct InvokeEntry;

  void Register(Component* c);
  void Attached(Component* c);  // Register, and list it where the world keeps its kind
  /// After `g` moved (from world `from`, which may be null) or was re-ordered among its siblings.
  static void AfterMove(GameObject& g, World* from);
  void Activate(GameObject& g);    // Awake/OnEnable on a newly active subtree
  void Deactivate(GameObject& g);  // OnDisable on a newly inactive subtree
  void StartPending();
  void RunRoutines(WaitKind phase);
  void RunInvokes();
  void FlushDestroys();
  void ApplySceneChange();
  void Resume(Task& t);
  void DestroyNow(GameObject* g);
  void CallOnDestroy(GameObject& g);
  void ForgetComponent(Component* c);
  /// The components AllComponents lists under `g`, in the same order, without making the list.
  template <class F>
  static void VisitComponents(const GameObject& g, bool includeInactive, detail::SubtreeKinds kinds, const F& f) {
    if (!includeInactive && !g.activeSelf_) return;
    if (!g.SubtreeMayHold(kinds)) return;
    if (!g.destroyPending())
      for (auto& c : g.components_)
        if (!c->destroyPending() && (includeInactive || c->enabled_)) f(c.get());
    for (auto& ch : g.children_) VisitComponents(*ch, includeInactive, kinds, f);
  }
  /// WalkObjects of the active tagged subtrees with `f` in place; untagged children are passed
  /// over without a call.
  template <class F>
  static void VisitTagged(GameObject& g, const F& f) {
    f(g);
    constexpr std::size_t kAhead = 4;
    auto& children = g.children_;
    for (std::size_t i = 0; i < kAhead && i < children.size(); ++i) __builtin_prefetch(&children[i]->activeSelf_);
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i + kAhead < children.size()) __builtin_prefetch(&children[i + kAhead]->activeSelf_);
      GameObject& c = *children[i];
      if (c.activeSelf_ && c.SubtreeMayHold(GameObject::kTaggedKind)) VisitTagged(c, f);
    }
  }
  /// A plain recursion: a recursive std::function costs a second indirect call per object.
  static void WalkObjects(GameObject& g, const std::function<void(GameObject&)>& f, bool includeInactive,
                          detail::SubtreeKinds kinds = 0);
  void QueueStart(Component* c);
  static void MarkSubtree(GameObject& g);
  /// Something that can let a component waiting for Start start (or go) happened on this thread:
  /// one was queued, enabled, destroyed, or an object became active.
  static void StartMayChange();

  std::vector<std::unique_ptr<GameObject>> roots_;
  /// Top-level objects whose layout was forgotten (GameObject::ForgetLayout), kept by the layout
  /// passes, which run on a const world.
  mutable ForgottenRoots layoutForgotten_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<SceneOrderList> kept_;  // the kind kept in scene order, if any
  std::vector<Component*> starting_;   // awoken, waiting for Start
  // The count of StartMayChange when StartPending last found that none of starting_ could start
  // or go: while it stays, they wait on as they are.
  std::uint64_t startingIdleAt_ = ~std::uint64_t(0);
  std::vector<std::pair<int, Component*>> startKeys_;  // StartPending's, kept to save allocating it again
  std::vector<GameObject*> activating_;  // Activate's children still to visit, as a stack over the nested calls
  struct Updating {
    int order;          // the component type's execution order
    std::uint64_t seq;  // the component's
    Component* c;       // null once forgotten
  };
  /// The started components whose type overrides one hook (Update or LateUpdate), in the order
  /// the pass calls them: up to `sorted` by (order, seq), the ones queued since after.
  struct UpdateList {
    std::vector<Updating> items;
    std::size_t sorted = 0;
    bool dirty = false;
    std::size_t Component::*slot;  // where a component notes its place in `items`
  };
  void QueueUpdate(UpdateList& list, Component* c);
  /// Takes `c` off the list (its place stays empty until the next sort).
  static void Unlist(UpdateList& list, Component* c);
  /// Sorts the components queued since the last time in among the others.
  void SortUpdating(UpdateList& list);
  void RunUpdates(UpdateList& list, bool late);
  UpdateList updating_{{}, 0, false, &Component::updateSlot_};
  UpdateList lateUpdating_{{}, 0, false, &Component::lateUpdateSlot_};
  std::vector<Updating> updatingMerged_;  // kept to save allocating it again
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  // Routines and delayed calls still listed, by owner: most components have none, and those
  // are not searched for when they stop.
  std::unordered_map<const Component*, int> tasksOf_;
  std::unordered_map<const Component*, int> invokesOf_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::uint64_t> survivors_;  // instance ids kept across scene loads
  std::shared_ptr<Scene> pendingScene_;
  std::vector<std::shared_ptr<AsyncOperation>> sceneOps_;
  std::string sceneName_;
  std::uint64_t frame_ = 0;
  std::uint64_t sceneFrames_ = 0;
  std::uint64_t nextSeq_ = 1;
  RoutineId nextRoutine_ = 1;
  World* previous_ = nullptr;
};

// Shorthands on the current world.
inline GameObject* Instantiate(const GameObject& g, GameObject* parent = nullptr) { return World::Current().Instantiate(g, parent); }
inline void Destroy(GameObject* g) { World::Current().Destroy(g); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }

}  // namespace engine
