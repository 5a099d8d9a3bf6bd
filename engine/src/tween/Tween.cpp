/*
 * Handles over a shared TweenCore: each call locks the core and edits its fields, and does
 * nothing, or answers 0 or false, when there is no core. Setters return the handle so that calls
 * can be chained. Sequence calls turn into Place on a SequenceCore, which refuses items once the
 * sequence has started, so a sequence is built before it first advances.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease e) {
  if (auto c = Lock()) c->ease = e;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Fixed once started, since Goto subtracts the delay from the elapsed time: a later change would
  // make the value jump.
  if (auto c = Lock(); c && !c->started) c->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto c = Lock(); c && !c->started) {
    // Any negative count means for ever and 0 becomes 1, so the stored value is -1 or at least 1.
    c->loops = count < 0 ? -1 : std::max(count, 1);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto c = Lock()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (auto c = Lock()) c->SetTarget(target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
  if (auto c = Lock()) c->onComplete = std::move(f);
  return *this;
}

void Tween::Pause() {
  if (auto c = Lock()) c->playing = false;
}

void Tween::Play() {
  if (auto c = Lock()) c->playing = true;
}

void Tween::Complete() {
  auto c = Lock();
  if (!c || c->nested || c->killed || c->complete) return;
  // Elapsed stays as it is; `finish` alone selects the end, even when the delay has not run out.
  c->Goto(c->elapsed, true);
}

void Tween::Kill(bool complete) {
  auto c = Lock();
  if (!c || c->nested) return;
  // Must come before the flag is set, because Goto returns at once on a killed core.
  if (complete) Complete();
  c->killed = true;
}

bool Tween::IsActive() const {
  auto c = Lock();
  return c && !c->killed && !c->complete && !c->TargetGone();
}

bool Tween::IsPlaying() const { return IsActive() && Lock()->playing; }

float Tween::Duration() const {
  auto c = Lock();
  return c ? c->duration : 0;
}

float Tween::Elapsed() const {
  auto c = Lock();
  return c ? c->elapsed : 0;
}

Sequence::Sequence(const std::shared_ptr<detail::SequenceCore>& core) : Tween(core) {}

std::shared_ptr<detail::SequenceCore> Sequence::LockSequence() const {
  return std::static_pointer_cast<detail::SequenceCore>(Lock());
}

Sequence& Sequence::Append(const Tween& t) {
  if (auto s = LockSequence()) s->Place(s->placedEnd, t.Lock());
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  // Starts together with the item placed last: after appending a 2 s tween at 0, Join places at 0
  // and the next Append at 2.
  if (auto s = LockSequence()) s->Place(s->lastPlaced, t.Lock());
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& t) {
  if (auto s = LockSequence()) s->Place(seconds, t.Lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  auto s = LockSequence();
  if (!s || s->started) return *this;
  // A Join after the interval starts where the interval does, not where it ends.
  s->lastPlaced = s->placedEnd;
  s->placedEnd += std::max(0.f, seconds);
  s->duration = s->placedEnd;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
  if (auto s = LockSequence()) InsertCallback(s->placedEnd, std::move(f));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> f) {
  auto s = LockSequence();
  if (!s) return *this;
  auto c = std::make_shared<detail::CallbackCore>();
  c->onComplete = std::move(f);
  const float joinAt = s->lastPlaced;  // a callback is not something to join
  if (s->Place(seconds, c)) s->lastPlaced = joinAt;
  return *this;
}

}  // namespace engine
