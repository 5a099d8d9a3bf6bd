#pragma once
/// Tweens move a value from where it is to a target over a duration, with an easing curve, an
/// optional delay, loops, pause and a completion callback. Sequences place tweens, pauses and
/// callbacks on one timeline. Tweens are made by the functions of Tweens.h and advanced once per
/// frame after the animators (FramePhase::Tween) by the frame's scaled time, or by unscaled time
/// when asked (they then run on while the global time scale is 0).
///
/// A `Tween` is a handle: copies refer to the same tween. Once the tween has completed or been
/// killed the handle is inactive and every call on it does nothing.
///
/// Timing rules:
/// - A tween made during a frame first advances in that frame's tween phase by the whole frame
///   time; one made inside a tween callback first advances in the next frame.
/// - The start value is read when the tween starts (after its delay, or when its sequence reaches
///   it), so tweens one after the other in a sequence continue from each other's end.
/// - The default easing is OutQuad for tweens and Linear for a sequence's own timeline.
/// - A tween with a target (SetTarget, or the object or component a shortcut acts on) is killed,
///   without its callback, as soon as the target is destroyed; Tweens::Kill, Pause and Play find
///   tweens by target. A tween inside a sequence is driven by the sequence: pausing or killing it
///   by itself does nothing.
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Enum.h"

namespace engine {

class Object;

namespace detail {
struct TweenCore;
struct SequenceCore;
}  // namespace detail

/// What a tween does at the end of each play when it loops.
LH_ENUM(LoopType, Restart, Yoyo)

class Tween {
 public:
  /// An inactive handle.
  Tween() = default;
  explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}

  Tween& SetEase(Ease e);
  /// Seconds to wait before starting.
  Tween& SetDelay(float seconds);
  /// Plays `count` times in all (-1: for ever, never completing by itself). Yoyo plays every
  /// second time backwards. Inside a sequence a tween looping for ever plays once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Advance by unscaled frame time (true) or by scaled time (false, the default).
  Tween& SetUnscaled(bool unscaled = true);
  /// The object this tween works on, for Tweens::Kill/Pause/Play and for the kill on destroy.
  Tween& SetTarget(const Object* target);
  /// Runs once when the tween reaches its end (also through Complete or Kill(true)), never when
  /// it is killed without completing.
  Tween& OnComplete(std::function<void()> f);

  void Pause();
  void Play();
  /// Jumps to the end value and runs the completion callback; the tween is then done.
  void Complete();
  /// Stops the tween where it is; with `complete`, completes it first.
  void Kill(bool complete = false);

  /// Not yet completed or killed.
  [[nodiscard]] bool IsActive() const;
  /// Active and not paused.
  [[nodiscard]] bool IsPlaying() const;
  /// Seconds of one play, without delay or loops.
  [[nodiscard]] float Duration() const;
  /// Seconds run since it was made (delay included); inside a sequence, since its place there.
  [[nodiscard]] float Elapsed() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }
  std::weak_ptr<detail::TweenCore> core_;
};

/// A timeline of tweens, intervals and callbacks. Items are placed while the sequence is being
/// built; once it has started, further placements are ignored, as are tweens that already belong
/// to a sequence, have finished, or are the sequence itself.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core);

  /// Places `t` at the end of everything placed so far.
  Sequence& Append(const Tween& t);
  /// Places `t` at the start of the last item appended or inserted (0 when there is none), so
  /// the two run together.
  Sequence& Join(const Tween& t);
  /// Places `t` at `seconds` from the start of the sequence.
  Sequence& Insert(float seconds, const Tween& t);
  /// Adds a pause at the end; a following Join starts together with the pause.
  Sequence& AppendInterval(float seconds);
  /// Runs `f` at the end of everything placed so far.
  Sequence& AppendCallback(std::function<void()> f);
  /// Runs `f` when the sequence passes `seconds`.
  Sequence& InsertCallback(float seconds, std::function<void()> f);

 private:
  std::shared_ptr<detail::SequenceCore> LockSequence() const;
};

}  // namespace engine
