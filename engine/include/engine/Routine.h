#pragma once
/// Timed routines as C++20 coroutines. A routine is created suspended; starting it on a component
/// runs its first step at once. Inside, `co_await NextFrame{}`, `co_await EndOfFrame{}`,
/// `co_await Seconds{t}` (scaled time), `co_await WaitUntil{pred}` or `co_await otherRoutine`.
///
/// GCC 12 destroys the temporaries of a co_await expression twice when the routine is destroyed
/// while suspended there. The awaiters here survive that; a predicate whose captures own
/// something (a shared_ptr, a string) must be a named local: `auto ready = [op] {...};
/// co_await WaitUntil{ready};`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  ///< the routine awaiting this one, if any
    bool done = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return bool(h_); }
  bool done() const { return !h_ || h_.promise().done; }
  std::coroutine_handle<promise_type> handle() const { return h_; }
  std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it inside the awaiting one until it finishes.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  void Destroy() { if (h_) { h_.destroy(); h_ = {}; } }
  std::coroutine_handle<promise_type> h_;
};

/// The kinds of wait a routine can be in; the scheduler resumes it at the matching point.
enum class WaitKind { NextFrame, EndOfFrame, Seconds, Until };

namespace detail {
/// Records the wait of the routine being run; called by the awaitables below.
void SetWait(std::coroutine_handle<> h, WaitKind k, float seconds, std::function<bool()> until);
/// Keeps a WaitUntil predicate with the running routine; returns where it is kept.
const std::function<bool()>* StashUntil(std::function<bool()> pred);
}

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SetWait(h, WaitKind::NextFrame, 0, {}); }
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SetWait(h, WaitKind::EndOfFrame, 0, {}); }
  void await_resume() const noexcept {}
};
/// Waits `t` seconds of scaled game time (resumed in the frame where the sum reaches `t`).
struct Seconds {
  float t = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SetWait(h, WaitKind::Seconds, t, {}); }
  void await_resume() const noexcept {}
};
/// Checked once per frame, with the routines waiting a frame.
/// The awaiter itself holds only a pointer: the predicate is kept by the running routine. (GCC 12
/// destroys a co_await temporary that owns resources twice when the coroutine is destroyed while
/// suspended, so awaiters must stay trivially destructible.)
struct WaitUntil {
  template <class F>
  explicit WaitUntil(F&& f) : pred_(detail::StashUntil(std::function<bool()>(std::forward<F>(f)))) {}
  bool await_ready() const { return (*pred_)(); }
  void await_suspend(std::coroutine_handle<> h) const { detail::SetWait(h, WaitKind::Until, 0, {}); }
  void await_resume() const noexcept {}

 private:
  const std::function<bool()>* pred_;
};

}  // namespace engine
