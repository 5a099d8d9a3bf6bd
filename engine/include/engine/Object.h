#pragma once
/// Identity and lifetime of scene objects and components, and the weak reference `Ref<T>` that the
/// game holds to them. A `Ref` turns null once its target is gone (destroyed at the end of a frame
/// or unloaded with its scene), so a stale reference never dangles.
#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
/// Whether objects still live, by a place each holds while it lives: one flat table of
/// generations, reserved once for all places and filled in by the system as places are first
/// used, so that asking costs one read that is usually cached. A place's generation grows when
/// its object dies, so a mark taken while it lived never matches again. The table never moves
/// once made: asking takes no lock; taking and freeing places do.
class Lives {
 public:
  static constexpr std::uint32_t kPlaces = 1u << 28;

  /// A free place (its current generation is that of the new object).
  static std::uint32_t Take();
  /// The object at `slot` died.
  static void Free(std::uint32_t slot);
  [[gnu::always_inline]] static std::uint32_t Generation(std::uint32_t slot) {
    return table_.load(std::memory_order_acquire)[slot].load(std::memory_order_relaxed);
  }

 private:
  /// Until the first place is taken, a table of place 0 alone.
  static std::atomic<std::atomic<std::uint32_t>*> table_;
};
}  // namespace detail

/// One object's life as seen when the mark was taken: alive while that object is.
struct LifeMark {
  std::uint32_t slot = 0;        // place 0 is never handed out; its generation is 1 for ever
  std::uint32_t generation = 0;
  [[gnu::always_inline]] bool alive() const { return detail::Lives::Generation(slot) == generation; }
};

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

  /// The mark that `Ref` observes; no longer alive once the object has died.
  LifeMark life() const { return {slot_, detail::Lives::Generation(slot_)}; }

 protected:
  friend class World;
  friend class GameObject;
  void MarkDestroyPending() { destroyPending_ = true; }

 private:
  std::uint64_t id_;
  std::uint32_t slot_;
  bool destroyPending_ = false;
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

  // Game code asks this in every loop over units: never worth a call. A null Ref holds the
  // default mark, which is never alive, so the mark alone tells. A live mark is only ever held
  // beside its object's address (Reset): told so, the compiler drops callers' own null tests.
  [[gnu::always_inline]] T* get() const {
    if (!life_.alive()) return nullptr;
    if (!ptr_) __builtin_unreachable();
    return ptr_;
  }
  [[gnu::always_inline]] T* operator->() const { return get(); }
  [[gnu::always_inline]] T& operator*() const { return *get(); }
  [[gnu::always_inline]] explicit operator bool() const { return life_.alive(); }
  [[gnu::always_inline]] operator T*() const { return get(); }
  [[gnu::always_inline]] bool operator==(const Ref& o) const { return get() == o.get(); }
  [[gnu::always_inline]] bool operator==(const T* p) const { return get() == p; }
  [[gnu::always_inline]] bool operator==(std::nullptr_t) const { return !life_.alive(); }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    life_ = p ? static_cast<const Object*>(p)->life() : LifeMark{};
  }

 private:
  T* ptr_ = nullptr;
  LifeMark life_;
};

}  // namespace engine
