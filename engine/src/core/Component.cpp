/*
 * Numbers component types, sorts them into subtree kinds, and carries out the calls a component
 * makes on itself. CastIndexOf gives each dynamic type one number, and KindsOf uses that number to
 * cache which registered kinds the type belongs to. Coroutines and timed invokes are passed
 * through the owner to its World, so they do nothing for a component that has no owner or whose
 * owner has no world.
 */
#include "engine/Component.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/World.h"

namespace engine {

int detail::CastIndexOf(const Component& c) {
  if (c.castIndex_ >= 0) return c.castIndex_;
  // Every new component asks once; hashing the type's name under the lock each time costs more
  // than making most of them. A type once numbered keeps its number, so what this thread found
  // for the same type object is the table's answer.
  struct Seen {
    const std::type_info* type = nullptr;
    int index = -1;
  };
  constexpr std::size_t kSeen = 64;
  thread_local Seen seen[kSeen];
  const std::type_info& type = typeid(c);
  const auto at = reinterpret_cast<std::uintptr_t>(&type);
  // The slot comes from the address of the type object. Two types may share a slot; the later one
  // then overwrites the earlier, whose next new component goes back to the locked table.
  Seen& s = seen[((at >> 4) ^ (at >> 10)) % kSeen];
  if (s.type == &type) return c.castIndex_ = s.index;
  static std::mutex guard;
  static std::unordered_map<std::type_index, int> indices;
  std::lock_guard lock(guard);
  // The size is read before the insert, so new types are numbered 0, 1, 2 without gaps.
  auto [it, fresh] = indices.try_emplace(std::type_index(type), int(indices.size()));
  s = {&type, it->second};
  c.castIndex_ = it->second;
  return c.castIndex_;
}

namespace {
std::vector<bool (*)(const Component&)>& SubtreeKindTests() {
  static std::vector<bool (*)(const Component&)> tests;
  return tests;
}
}  // namespace

// Each kind gets its own bit: the first returns 1, the third 4. The test must depend on the
// component's type alone, since KindsOf keeps one answer per type.
detail::SubtreeKinds detail::RegisterSubtreeKind(bool (*is)(const Component&)) {
  auto& tests = SubtreeKindTests();
  if (tests.size() >= 32) return 0;  // no bit left: walks for this kind skip nothing
  tests.push_back(is);
  return SubtreeKinds(1) << (tests.size() - 1);
}

detail::SubtreeKinds detail::KindsOf(const Component& c) {
  // By cast index, like ComponentCast: -1 not worked out yet.
  constexpr std::size_t kKnownTypes = 512;
  thread_local std::int64_t known[kKnownTypes];
  thread_local std::size_t knownKinds = std::size_t(-1);  // kinds registered when `known` was filled
  // A newly registered kind makes the cached masks incomplete, so this thread throws all of its
  // own away. The mark is -1 because 0 is a real answer: a type of no kind.
  if (knownKinds != SubtreeKindTests().size()) {
    std::fill(std::begin(known), std::end(known), -1);
    knownKinds = SubtreeKindTests().size();
  }
  auto work = [&] {
    SubtreeKinds k = 0;
    auto& tests = SubtreeKindTests();
    for (std::size_t i = 0; i < tests.size(); ++i)
      if (tests[i](c)) k |= SubtreeKinds(1) << i;
    return k;
  };
  const auto i = static_cast<std::size_t>(c.castIndex());
  if (i >= kKnownTypes) return work();
  if (known[i] < 0) known[i] = work();
  return SubtreeKinds(known[i]);
}

Component::~Component() = default;

// enabledCalled_ pairs the callbacks: OnDisable runs only after an OnEnable. It is set before the
// call, so a handler that calls SetEnabled again finds the current state. Without a world, before
// awakening or on an inactive object no callback runs.
void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  if (e) World::StartMayChange();
  enabled_ = e;
  if (owner_) owner_->ForgetLayout();
  World* w = owner_ ? owner_->world() : nullptr;
  if (!w || !owner_->activeInHierarchy() || !awoken_) return;
  if (e && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineId Component::StartCoroutine(Routine r) {
  World* w = owner_ ? owner_->world() : nullptr;
  if (!w || !owner_->activeInHierarchy()) return 0;  // routines need an active object
  return w->StartRoutine(this, std::move(r));
}

void Component::StopCoroutine(RoutineId id) {
  if (World* w = owner_ ? owner_->world() : nullptr) w->StopRoutine(id);
}

void Component::StopAllCoroutines() {
  if (World* w = owner_ ? owner_->world() : nullptr) w->StopRoutines(this);
}

void Component::Invoke(const std::string& method, float delay) {
  if (World* w = owner_ ? owner_->world() : nullptr) w->AddInvoke(this, method, delay, -1);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  if (World* w = owner_ ? owner_->world() : nullptr) w->AddInvoke(this, method, delay, rate);
}

void Component::CancelInvoke(const std::string& method) {
  if (World* w = owner_ ? owner_->world() : nullptr) w->CancelInvokes(this, method);
}

bool Component::IsInvoking(const std::string& method) const {
  World* w = owner_ ? owner_->world() : nullptr;
  return w && w->HasInvoke(this, method);
}

// False means that the type has no such method, which is how GameObject::SendMessage learns
// whether anyone answered.
bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
  const TypeInfo& t = Type();
  const MethodInfo* m = t.FindMethod(method);
  if (!m) return false;
  m->call(t.self(this), arg);
  return true;
}

}  // namespace engine
