#include "engine/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/World.h"

namespace engine {

int detail::CastIndexOf(const Component& c) {
  if (c.castIndex_ >= 0) return c.castIndex_;
  static std::mutex guard;
  static std::unordered_map<std::type_index, int> indices;
  std::lock_guard lock(guard);
  auto [it, fresh] = indices.try_emplace(std::type_index(typeid(c)), int(indices.size()));
  c.castIndex_ = it->second;
  return c.castIndex_;
}

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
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

bool Component::CallMethod(const std::string& method, const MethodArg& arg) {
  const TypeInfo& t = Type();
  const MethodInfo* m = t.FindMethod(method);
  if (!m) return false;
  m->call(t.self(this), arg);
  return true;
}

}  // namespace engine
