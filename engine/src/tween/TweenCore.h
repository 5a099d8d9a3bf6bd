#pragma once
// The state behind a Tween handle: timing, loops and callbacks shared by every kind, the value
// tweens, callbacks and sequences. Owned by the tween system while top level, by its sequence
// once placed in one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::detail {

struct TweenCore {
  virtual ~TweenCore() = default;

  float duration = 0;
  float delay = 0;
  int loops = 1;  ///< -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  const Object* target = nullptr;
  LifeMark targetLife;
  std::function<void()> onComplete;

  bool playing = true;
  bool killed = false;
  bool complete = false;
  bool started = false;  ///< the start value has been read
  bool nested = false;   ///< placed in a sequence
  float elapsed = 0;     ///< seconds since made (top level) or since its place (nested)
  int loop = 0;          ///< the play being shown
  bool atStart = false;  ///< rewound and not shown since

  void SetTarget(const Object* t);
  bool TargetGone() const;
  /// Delay plus every play; infinite when looping for ever.
  float Length() const;

  /// Shows the tween `time` seconds after its start point (delay included). Running past the end
  /// completes it once; a time before the start point puts a started tween back to its start
  /// value. With `finish` it jumps to the end of its last play (of the current one when looping
  /// for ever).
  void Goto(float time, bool finish = false);
  /// Back to the start value, not complete, first play.
  virtual void Rewind();
  /// Shows position `pos` (0..duration) of a play, already turned round for a backward yoyo play.
  virtual void Render(float pos) = 0;
  /// Reads the start value.
  virtual void Startup() {}
  /// Plays `from` up to `to` (exclusive) have ended since the last Goto.
  virtual void LoopsPassed(int /*from*/, int /*to*/) {}

 protected:
  float Oriented(float pos, int play) const {
    return loopType == LoopType::Yoyo && play % 2 == 1 ? duration - pos : pos;
  }
};

/// A value read by a getter and written by a setter.
template <class T>
struct ValueCore : TweenCore {
  std::function<T()> get;
  std::function<void(T)> set;
  T from{};
  T to{};
  void Startup() override { from = get(); }
  void Render(float pos) override;
};

/// A callback placed on a sequence (no duration; runs as its completion).
struct CallbackCore : TweenCore {
  void Render(float) override {}
};

struct SequenceCore : TweenCore {
  struct Item {
    float start = 0;
    std::shared_ptr<TweenCore> core;
  };
  std::vector<Item> items;  ///< by start time, then order of placement
  float lastPlaced = 0;     ///< where Join places
  float placedEnd = 0;      ///< end of everything placed, intervals included
  float shown = -1;         ///< the position last rendered (-1: before the start)

  SequenceCore() { ease = Ease::Linear; }
  bool Place(float at, const std::shared_ptr<TweenCore>& t);
  void Startup() override;
  void Render(float pos) override;
  void Rewind() override;
  void LoopsPassed(int from, int to) override;

 private:
  void RenderItems(float pos);
  void RewindItems();
};

}  // namespace engine::detail
