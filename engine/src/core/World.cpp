#include "engine/World.h"

#include <algorithm>
#include <iterator>

#include "engine/Check.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "core/SceneOrderList.h"

namespace engine {

namespace {
thread_local World* gCurrent = nullptr;

std::vector<World::SystemFactory>& SystemFactories() {
  static std::vector<World::SystemFactory> f;
  return f;
}

struct KeptKind {
  detail::SubtreeKinds kind = 0;
  bool (*is)(const Component&) = nullptr;
};
KeptKind& TheKeptKind() {
  static KeptKind k;
  return k;
}
}  // namespace

struct World::Task {
  RoutineId id = 0;
  Ref<Component> owner;
  Component* ownerRaw = nullptr;
  Routine root;
  std::coroutine_handle<> current;
  WaitKind wait = WaitKind::NextFrame;
  float remaining = 0;
  std::function<bool()> until;
  std::uint64_t waitFrame = 0;  // frame in which the wait began
  bool stopped = false;
  bool running = false;
};

struct World::InvokeEntry {
  Ref<Component> owner;
  const Component* ownerRaw = nullptr;
  std::string method;
  float remaining = 0;
  float rate = -1;
  std::uint64_t addedFrame = 0;
  bool cancelled = false;
};

namespace {
thread_local World::Task* gRunningTask = nullptr;
thread_local std::uint64_t gStartChanges = 0;

void Uncount(std::unordered_map<const Component*, int>& counts, const Component* owner) {
  auto it = counts.find(owner);
  if (it != counts.end() && --it->second == 0) counts.erase(it);
}
}

void detail::SetWait(std::coroutine_handle<> h, WaitKind k, float seconds, std::function<bool()> until) {
  World::Task* t = gRunningTask;
  if (!t) return;  // awaited outside a started routine: nothing will resume it
  t->current = h;
  t->wait = k;
  t->remaining = seconds;
  if (until || k != WaitKind::Until) t->until = std::move(until);  // else: stashed by WaitUntil
  t->waitFrame = World::Current().frameCount();
}

const std::function<bool()>* detail::StashUntil(std::function<bool()> pred) {
  static thread_local std::function<bool()> outside;  // awaited outside a started routine
  World::Task* t = gRunningTask;
  std::function<bool()>& slot = t ? t->until : outside;
  slot = std::move(pred);
  return &slot;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  p.done = true;
  if (p.continuation) {
    if (gRunningTask) gRunningTask->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
  h_.promise().continuation = awaiting;
  if (gRunningTask) gRunningTask->current = h_;
  return h_;
}

// ---- construction -------------------------------------------------------------------------

World::World() : previous_(gCurrent) {
  gCurrent = this;
  Time::Reset();
  Input::Reset();
  for (auto& f : SystemFactories()) systems_.push_back(f());
  if (const KeptKind& k = TheKeptKind(); k.is) kept_ = std::make_unique<SceneOrderList>(*this, k.kind, k.is);
}

World::~World() {
  // Tear down in an orderly way: OnDisable/OnDestroy for everything still alive.
  for (auto& r : roots_) CallOnDestroy(*r);
  tasks_.clear();
  invokes_.clear();
  roots_.clear();
  systems_.clear();
  kept_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

World& World::Current() {
  if (LH_CHECK(gCurrent, "World::Current() with no world alive")) return *gCurrent;
  // A stand-in that nothing runs, so the caller's work goes nowhere; it is never made current.
  static World* spare = [] {
    World* previous = gCurrent;
    static World w;
    gCurrent = previous;
    w.previous_ = nullptr;
    return &w;
  }();
  return *spare;
}
World* World::CurrentOrNull() { return gCurrent; }

bool World::RegisterSystem(SystemFactory f) {
  SystemFactories().push_back(std::move(f));
  return true;
}

bool World::KeepInSceneOrder(detail::SubtreeKinds kind, bool (*is)(const Component&)) {
  KeptKind& k = TheKeptKind();
  if (!LH_CHECK(!k.is, "a second kind kept in scene order")) return false;
  k = {kind, is};
  return true;
}

const std::vector<Component*>& World::KeptInSceneOrder() {
  static const std::vector<Component*> none;
  return kept_ ? kept_->Current() : none;
}

void World::AfterMove(GameObject& g, World* from) {
  if (from && from->kept_) from->kept_->Moved(g);
  if (g.world_ && g.world_ != from && g.world_->kept_) g.world_->kept_->Pend(g);
}

// ---- objects ------------------------------------------------------------------------------

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
  return Adopt(GameObject::CreateDetached(name), parent);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
  GameObject* g = root.get();
  if (parent && parent->world_ == this) return parent->AdoptChild(std::move(root));
  g->parent_ = nullptr;
  g->transform_.ForgetWorld();
  g->RefreshActiveInHierarchy();
  g->SetWorldRecursive(this);
  roots_.push_back(std::move(root));
  g->ForgetLayoutPlace();
  if (kept_) kept_->Pend(*g);
  if (g->activeInHierarchy()) Activate(*g);
  return g;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  Vec3 wp = original.transform().position();
  Quat wr = original.transform().rotation();
  auto copy = CloneHierarchy(original);
  copy->name = original.name + "(Clone)";
  GameObject* g = copy.get();
  if (worldPositionStays && parent) {
    // Place the copy where the original is, in world space, under the new parent.
    g->transform().SetLocalPosition(parent->transform().InverseTransformPoint(wp));
    g->transform().SetLocalRotation(parent->transform().rotation().Inverse() * wr);
  }
  return Adopt(std::move(copy), parent);
}

GameObject* World::Instantiate(const Template& t, GameObject* parent) {
  if (!t.root) return nullptr;
  return Instantiate(*t.root, parent, false);
}

void World::Register(Component* c) {
  if (c->seq_ == 0) c->seq_ = nextSeq_++;
  GameObject& g = *c->owner_;
  if (!g.activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyPending()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  if (!c->started_ && !c->queuedStart_) {
    c->queuedStart_ = true;
    QueueStart(c);
    StartMayChange();
  }
}

void World::StartMayChange() { ++gStartChanges; }

void World::Attached(Component* c) {
  if (kept_) kept_->Pend(*c->owner_);
  Register(c);
}

void World::Activate(GameObject& g) {
  if (!g.activeSelf_ || g.destroyPending()) return;
  for (size_t i = 0; i < g.components_.size(); ++i) Register(g.components_[i].get());
  // The children as they are now (a hook may add or move some), kept on one stack for the whole
  // walk rather than in a list of each object's own: nested activations push above and pop back.
  const size_t from = activating_.size();
  for (auto& c : g.children_) activating_.push_back(c.get());
  const size_t to = activating_.size();
  for (size_t i = from; i < to; ++i) Activate(*activating_[i]);
  activating_.resize(from);
}

void World::Deactivate(GameObject& g) {
  for (size_t i = 0; i < g.components_.size(); ++i) {
    Component* c = g.components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    StopRoutines(c);
  }
  std::vector<GameObject*> kids;
  for (auto& c : g.children_)
    if (c->activeSelf_) kids.push_back(c.get());
  for (auto* k : kids) Deactivate(*k);
}

void World::MarkSubtree(GameObject& g) {
  StartMayChange();
  g.MarkDestroyPending();
  g.layout_.clean = g.layout_.notesClean = false;  // layout groups and hits skip destroyed objects
  for (auto& c : g.components_) c->MarkDestroyPending();
  for (auto& ch : g.children_) MarkSubtree(*ch);
}

void World::Destroy(GameObject* g) {
  if (!g || g->destroyPending()) return;
  g->ForgetLayout();
  MarkSubtree(*g);
  destroyQueue_.push_back(g);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyPending()) return;
  StartMayChange();
  c->MarkDestroyPending();
  c->owner_->ForgetLayout();
  componentDestroyQueue_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject* g) {
  if (!g) return;
  g = g->root();
  if (!survivesSceneLoad(g)) survivors_.push_back(g->instanceId());
}

bool World::survivesSceneLoad(const GameObject* g) const {
  return std::find(survivors_.begin(), survivors_.end(), g->instanceId()) != survivors_.end();
}

void World::QueueStart(Component* c) {
  c->startSlot_ = starting_.size();
  starting_.push_back(c);
}

void World::QueueUpdate(UpdateList& list, Component* c) {
  c->*list.slot = list.items.size();
  list.items.push_back({c->Type().executionOrder, c->seq_, c});
  list.dirty = true;
}

void World::Unlist(UpdateList& list, Component* c) {
  const std::size_t at = c->*list.slot;
  if (at < list.items.size() && list.items[at].c == c) list.items[at].c = nullptr;
}

void World::ForgetComponent(Component* c) {
  // A component sits at most once in each list.
  Unlist(updating_, c);
  Unlist(lateUpdating_, c);
  if (c->startSlot_ < starting_.size() && starting_[c->startSlot_] == c) starting_[c->startSlot_] = nullptr;
  StopRoutines(c);
  CancelInvokes(c, {});
  if (kept_) kept_->Forget(*c);
}

void World::CallOnDestroy(GameObject& g) {
  for (size_t i = 0; i < g.components_.size(); ++i) {
    Component* c = g.components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    ForgetComponent(c);
  }
  for (size_t i = 0; i < g.children_.size(); ++i) CallOnDestroy(*g.children_[i]);
}

void World::DestroyNow(GameObject* g) {
  CallOnDestroy(*g);
  if (g->parent_) g->parent_->ForgetLayout();
  auto& v = g->parent_ ? g->parent_->children_ : roots_;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == g; });
  if (it != v.end()) {
    std::unique_ptr<GameObject> dead = std::move(*it);
    v.erase(it);
  }
}

void World::FlushDestroys() {
  // Destroying may queue more destroys (OnDestroy handlers); run until settled.
  constexpr int kRounds = 64;
  for (int round = 0; round < kRounds && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      GameObject* g = c->owner_;
      if (g->destroyPending()) continue;  // goes with its object
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      ForgetComponent(c);
      auto& v = g->components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == c; });
      if (it != v.end()) {
        std::unique_ptr<Component> dead = std::move(*it);
        g->componentCasts_.erase(g->componentCasts_.begin() + (it - v.begin()));
        v.erase(it);
        g->ForgetLayout();
      }
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs) {
      GameObject* g = r.get();
      if (!g) continue;
      bool parentGoing = false;
      for (GameObject* p = g->parent_; p; p = p->parent_)
        if (p->destroyPending()) parentGoing = true;
      if (parentGoing) continue;
      DestroyNow(g);
    }
  }
  // Left over for the next frame; a handler that destroys on every destroy is a code fault.
  LH_CHECK(destroyQueue_.empty() && componentDestroyQueue_.empty(),
           "destroys still queued after " + std::to_string(kRounds) + " rounds");
  survivors_.erase(std::remove_if(survivors_.begin(), survivors_.end(),
                                  [&](std::uint64_t id) {
                                    return std::none_of(roots_.begin(), roots_.end(),
                                                        [&](auto& r) { return r->instanceId() == id; });
                                  }),
                   survivors_.end());
}

// ---- finding ------------------------------------------------------------------------------

void World::WalkObjects(GameObject& g, const std::function<void(GameObject&)>& f, bool includeInactive,
                        detail::SubtreeKinds kinds) {
  if (!includeInactive && !g.activeSelf()) return;
  if (!g.SubtreeMayHold(kinds)) return;
  // The children lie all over memory: each is asked for a few places ahead of its visit.
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < kAhead && i < g.children_.size(); ++i) __builtin_prefetch(&g.children_[i]->activeSelf_);
  f(g);
  for (size_t i = 0; i < g.children_.size(); ++i) {
    if (i + kAhead < g.children_.size()) __builtin_prefetch(&g.children_[i + kAhead]->activeSelf_);
    WalkObjects(*g.children_[i], f, includeInactive, kinds);
  }
}

void World::ForEachObject(const std::function<void(GameObject&)>& f, bool includeInactive) const {
  for (size_t i = 0; i < roots_.size(); ++i) WalkObjects(*roots_[i], f, includeInactive);
}

void World::ForEachTaggedObject(const std::function<void(GameObject&)>& f) const { VisitTaggedObjects(f); }

GameObject* World::FindPath(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name != head) continue;
    if (slash == std::string::npos) return r.get();
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

GameObject* World::Find(const std::string& name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& g) { if (!found && g.name == name && !g.destroyPending()) found = &g; });
  return found;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  auto look = [&](GameObject& g) { if (!found && g.tag == tag && !g.destroyPending()) found = &g; };
  if (tag == "Untagged") ForEachObject(look);
  else ForEachTaggedObject(look);
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  auto look = [&](GameObject& g) { if (g.tag == tag && !g.destroyPending()) out.push_back(&g); };
  if (tag == "Untagged") ForEachObject(look);
  else ForEachTaggedObject(look);
  return out;
}

std::vector<Component*> World::AllComponents(bool includeInactive) const {
  std::vector<Component*> out;
  ForEachObject([&](GameObject& g) {
    if (g.destroyPending()) return;
    for (auto& c : g.components_)
      if (!c->destroyPending() && (includeInactive || c->enabled_)) out.push_back(c.get());
  }, includeInactive);
  return out;
}

// ---- scenes -------------------------------------------------------------------------------

void World::LoadScene(std::shared_ptr<Scene> scene) { pendingScene_ = std::move(scene); }

void World::ApplySceneChange() {
  if (!pendingScene_) return;
  auto scene = std::move(pendingScene_);
  pendingScene_.reset();
  for (auto& s : systems_) s->OnSceneUnload(*this);
  std::vector<std::string> problems;
  auto built = scene->Build(&problems);
  for (auto& p : problems) Log::Write("scene: " + p);
  // The old scene goes first (OnDestroy), except the survivors.
  std::vector<GameObject*> old;
  for (auto& r : roots_)
    if (!survivesSceneLoad(r.get())) old.push_back(r.get());
  for (auto* g : old) Destroy(g);
  FlushDestroys();
  sceneName_ = scene->name;
  sceneFrames_ = 0;
  std::vector<GameObject*> fresh;
  for (auto& b : built) {
    GameObject* g = b.get();
    g->SetWorldRecursive(this);
    roots_.push_back(std::move(b));
    g->ForgetLayoutPlace();
    if (kept_) kept_->Pend(*g);
    fresh.push_back(g);
  }
  for (auto* g : fresh)
    if (g->activeInHierarchy()) Activate(*g);
  for (auto& op : sceneOps_) {
    op->progress = 1;
    op->isDone = true;
  }
  sceneOps_.clear();
}

void World::LoadSceneAsync(std::shared_ptr<Scene> scene, std::shared_ptr<AsyncOperation> op) {
  // Frame 1: the scene is read; frame 2: it replaces the current one at the end of the frame.
  Post([this, scene, op] {
    op->progress = 0.5f;
    Post([this, scene, op] {
      op->progress = 0.9f;
      sceneOps_.push_back(op);
      LoadScene(scene);
    });
  });
}

// ---- routines and delayed calls ----------------------------------------------------------

RoutineId World::StartRoutine(Component* owner, Routine r) {
  if (!r.valid() || r.done()) return 0;
  auto t = std::make_unique<Task>();
  t->id = nextRoutine_++;
  t->owner = owner;
  t->ownerRaw = owner;
  t->current = r.handle();
  t->root = std::move(r);
  Task* raw = t.get();
  tasks_.push_back(std::move(t));
  ++tasksOf_[owner];
  Resume(*raw);  // the first step runs now
  return raw->id;
}

void World::Resume(Task& t) {
  Task* prev = gRunningTask;
  gRunningTask = &t;
  t.running = true;
  t.current.resume();
  t.running = false;
  gRunningTask = prev;
}

void World::StopRoutine(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
}

void World::StopRoutines(Component* owner) {
  if (!tasksOf_.contains(owner)) return;
  for (auto& t : tasks_)
    if (t->ownerRaw == owner) t->stopped = true;
}

void World::RunRoutines(WaitKind phase) {
  size_t n = tasks_.size();  // routines started during this pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Task& t = *tasks_[i];
    if (t.stopped || t.root.done()) continue;
    if (!t.owner) { t.stopped = true; continue; }
    bool due = false;
    if (phase == WaitKind::EndOfFrame) {
      due = t.wait == WaitKind::EndOfFrame;
    } else {
      switch (t.wait) {
        case WaitKind::NextFrame: due = frame_ > t.waitFrame; break;
        case WaitKind::Seconds:
          if (frame_ > t.waitFrame) t.remaining -= Time::deltaTime;
          due = frame_ > t.waitFrame && t.remaining <= 1e-6f;
          break;
        case WaitKind::Until: due = frame_ > t.waitFrame && t.until && t.until(); break;
        case WaitKind::EndOfFrame: break;
      }
    }
    if (due) Resume(*tasks_[i]);
  }
  // Sweep finished and stopped routines (none is running at this point).
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [&](auto& t) {
                                bool gone = !t->running && (t->stopped || t->root.done());
                                if (gone) Uncount(tasksOf_, t->ownerRaw);
                                return gone;
                              }),
               tasks_.end());
}

void World::AddInvoke(Component* owner, const std::string& method, float delay, float rate) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = owner;
  e->ownerRaw = owner;
  e->method = method;
  e->remaining = delay;
  e->rate = rate;
  e->addedFrame = frame_;
  invokes_.push_back(std::move(e));
  ++invokesOf_[owner];
}

void World::CancelInvokes(Component* owner, const std::string& method) {
  if (!invokesOf_.contains(owner)) return;
  for (auto& e : invokes_)
    if (e->ownerRaw == owner && (method.empty() || e->method == method)) e->cancelled = true;
}

bool World::HasInvoke(const Component* owner, const std::string& method) const {
  if (!invokesOf_.contains(owner)) return false;
  for (auto& e : invokes_)
    if (!e->cancelled && e->ownerRaw == owner && (method.empty() || e->method == method)) return true;
  return false;
}

void World::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeEntry& e = *invokes_[i];
    if (e.cancelled) continue;
    Component* c = e.owner.get();
    if (!c) { e.cancelled = true; continue; }
    if (e.addedFrame == frame_) continue;
    e.remaining -= Time::deltaTime;
    if (e.remaining > 1e-6f) continue;
    if (!c->isActiveAndEnabled()) {
      if (e.rate < 0) e.cancelled = true;
      continue;
    }
    std::string method = e.method;  // the call may add invokes (reallocating the list)
    if (e.rate >= 0) invokes_[i]->remaining += e.rate;
    else invokes_[i]->cancelled = true;
    c->CallMethod(method);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [&](auto& e) {
                                  if (e->cancelled) Uncount(invokesOf_, e->ownerRaw);
                                  return e->cancelled;
                                }),
                 invokes_.end());
}

void World::Post(std::function<void()> f) { posted_.push_back(std::move(f)); }

// ---- the frame ----------------------------------------------------------------------------

void World::StartPending() {
  if (startingIdleAt_ == gStartChanges) return;
  auto list = std::move(starting_);
  starting_.clear();
  // Start follows the execution order too, so a manager whose first frame prepares data for
  // others (it has a lower order) starts before them, whatever the creation order.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  // Only components waiting to become active (disabled ones, mostly): they wait on as they are.
  // Sorting them first would change nothing that a later sort keeps: the order among equal
  // execution orders is the same.
  if (std::none_of(list.begin(), list.end(), [](Component* c) { return c->destroyPending() || c->isActiveAndEnabled(); })) {
    // The list goes back as it is, each in its new place (as queueing them again would leave it).
    starting_ = std::move(list);
    for (std::size_t i = 0; i < starting_.size(); ++i) starting_[i]->startSlot_ = i;
    startingIdleAt_ = gStartChanges;
    return;
  }
  // By each one's order, asked once: a stable sort of the keys moves them as sorting the list would.
  startKeys_.clear();
  for (Component* c : list) startKeys_.push_back({c->Type().executionOrder, c});
  std::stable_sort(startKeys_.begin(), startKeys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = startKeys_[i].second;
  std::vector<Component*> keep;
  for (Component* c : list) {
    if (!c) continue;
    if (c->destroyPending() || !c->isActiveAndEnabled()) {
      if (!c->destroyPending()) keep.push_back(c);  // starts once it is active
      continue;
    }
    c->queuedStart_ = false;
    c->started_ = true;
    c->Start();
    // A pass of the frame loop visits only the components whose hook does something.
    if (!c->destroyPending()) {
      if (c->Type().updates) QueueUpdate(updating_, c);
      if (c->Type().lateUpdates) QueueUpdate(lateUpdating_, c);
    }
  }
  for (Component* c : keep) QueueStart(c);
}

void World::SortUpdating(UpdateList& list) {
  auto& updating = list.items;
  auto before = [](const Updating& a, const Updating& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; };
  // Gaps out, each part keeping its order.
  std::size_t kept = 0, sorted = 0, firstMoved = updating.size();
  for (std::size_t i = 0; i < updating.size(); ++i) {
    if (!updating[i].c) {
      firstMoved = std::min(firstMoved, i);
      continue;
    }
    if (i < list.sorted) ++sorted;
    updating[kept++] = updating[i];
  }
  updating.resize(kept);
  // Sorting the newcomers stably and merging them after their equals among the others gives
  // what sorting the whole list stably gives, without reading every component.
  auto mid = updating.begin() + std::ptrdiff_t(sorted);
  if (mid != updating.end()) {
    std::stable_sort(mid, updating.end(), before);
    firstMoved = std::min(firstMoved, std::size_t(std::upper_bound(updating.begin(), mid, *mid, before) - updating.begin()));
    updatingMerged_.clear();
    std::merge(updating.begin(), mid, mid, updating.end(), std::back_inserter(updatingMerged_), before);
    std::swap(updating, updatingMerged_);
  }
  for (std::size_t i = firstMoved; i < updating.size(); ++i) updating[i].c->*list.slot = i;
  list.sorted = updating.size();
}

void World::RunUpdates(UpdateList& list, bool late) {
  if (list.dirty) {
    SortUpdating(list);
    list.dirty = false;
  }
  const auto& updating = list.items;
  // The components and their objects lie all over memory: they are asked for a few places ahead,
  // the object once its component has come (a listed component is alive: dying takes it off).
  // The list may grow (and move) while it is run: it is indexed afresh at every step, up to the
  // length it had when the run began. The last places ask for fewer ahead: the loop is split there
  // rather than testing the bounds at every place.
  constexpr size_t kAhead = 8;
  const size_t n = updating.size();
  auto run = [&](size_t i) {
    Component* c = updating[i].c;
    if (!c || c->destroyPending() || !c->isActiveAndEnabled()) return;
    if (late) c->LateUpdate();
    else c->Update();
  };
  auto askObject = [&](size_t i) {
    if (const Component* ahead = updating[i].c)
      if (const GameObject* g = ahead->owner_) __builtin_prefetch(&g->activeInHierarchy_);
  };
  size_t i = 0;
  for (; i + kAhead < n; ++i) {
    if (const Component* ahead = updating[i + kAhead].c) __builtin_prefetch(ahead);
    askObject(i + kAhead / 2);
    run(i);
  }
  for (; i < n; ++i) {
    if (i + kAhead / 2 < n) askObject(i + kAhead / 2);
    run(i);
  }
}

void World::RunEndOfFrameActions() {
  RunRoutines(WaitKind::EndOfFrame);
  FlushDestroys();
  ApplySceneChange();
}

void World::Step(float unscaledDt) {
  World* prev = gCurrent;
  gCurrent = this;
  ++frame_;
  Time::frameCount = frame_;
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = unscaledDt * Time::timeScale;
  Time::unscaledTime += unscaledDt;
  Time::time += Time::deltaTime;

  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& f : posted) f();

  Input::Latch();
  for (auto& s : systems_) s->Run(FramePhase::Input, *this);
  StartPending();
  for (auto& s : systems_) s->Run(FramePhase::Physics, *this);
  RunUpdates(updating_, false);
  RunRoutines(WaitKind::NextFrame);
  RunInvokes();
  RunUpdates(lateUpdating_, true);
  for (auto& s : systems_) s->Run(FramePhase::Animate, *this);
  for (auto& s : systems_) s->Run(FramePhase::Tween, *this);
  for (auto& s : systems_) s->Run(FramePhase::Render, *this);
  bool changing = bool(pendingScene_);
  RunEndOfFrameActions();
  if (!changing && !sceneName_.empty()) ++sceneFrames_;
  gCurrent = prev ? prev : this;
}

}  // namespace engine
