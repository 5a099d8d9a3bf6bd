#pragma once
/// Identity and lifetime of scene objects and components, and the weak reference `Ref<T>` that the
/// game holds to them. A `Ref` turns null once its target is gone (destroyed at the end of a frame
/// or unloaded with its scene), so a stale reference never dangles.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Unique per process, in creation order; used to keep iteration deterministic.
  std::uint64_t instanceId() const { return id_; }
  /// Destroy() was called; the object goes away at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  /// The token that `Ref` observes; reset when the object dies.
  std::weak_ptr<void> lifeToken() const { return life_; }

 protected:
  friend class World;
  friend class GameObject;
  void MarkDestroyPending() { destroyPending_ = true; }

 private:
  std::uint64_t id_;
  bool destroyPending_ = false;
  std::shared_ptr<char> life_;
};

/// A non-owning reference that reads as null once its target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.get()); }

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    life_ = p ? static_cast<const Object*>(p)->lifeToken() : std::weak_ptr<void>{};
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
