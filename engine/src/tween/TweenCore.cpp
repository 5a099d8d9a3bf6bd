#include "TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine::detail {

namespace {
// A frame that passes more plays than this (a very short looping sequence after a long frame)
// shows only the last of them.
constexpr int kMaxPlaysPerFrame = 1000;
}  // namespace

void TweenCore::SetTarget(const Object* t) {
  target = t;
  targetLife = t ? t->life() : LifeMark{};
}

bool TweenCore::TargetGone() const { return target && !targetLife.alive(); }

float TweenCore::Length() const {
  if (loops < 0 && duration > 0) return INFINITY;
  return delay + duration * float(std::max(loops, 1));
}

void TweenCore::Goto(float time, bool finish) {
  if (killed) return;
  if (TargetGone()) {
    killed = true;
    return;
  }
  elapsed = time;
  const float local = time - delay;
  if (!finish && local < 0) {
    if (started && !atStart) Rewind();
    return;
  }
  if (!started) {
    started = true;
    Startup();
  }
  const bool forever = loops < 0;
  const int plays = forever ? 1 : std::max(loops, 1);
  int play = 0;
  float pos = duration;
  bool end = true;
  if (finish || duration <= 0) {
    play = forever ? loop : plays - 1;
  } else if (!forever && local >= duration * float(plays)) {
    play = plays - 1;
  } else {
    end = false;
    play = int(std::min(std::floor(local / duration), 1e9f));
    pos = std::clamp(local - float(play) * duration, 0.f, duration);
  }
  // A finished tween is not shown again, so that it does not cover a later one in its sequence.
  if (end && complete && play == loop) return;
  if (play != loop) {
    const int was = loop;
    loop = play;
    LoopsPassed(was, play);
    if (killed) return;
  }
  atStart = false;
  Render(Oriented(pos, play));
  if (killed) return;  // by a callback inside a sequence
  if (!end) {
    complete = false;
  } else if (!complete) {
    complete = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::Rewind() {
  if (started) Render(0);
  complete = false;
  loop = 0;
  elapsed = 0;
  atStart = true;
}

template <class T>
static T Mix(const T& a, const T& b, float e) {
  if constexpr (std::is_same_v<T, Color>) return Color::Lerp(a, b, e);
  else return a + (b - a) * e;
}

template <class T>
void ValueCore<T>::Render(float pos) {
  const float t = duration > 0 ? pos / duration : 1;
  // The ends are written exactly; overshooting curves may leave [from, to] in between.
  set(t >= 1 ? to : t <= 0 ? from : Mix(from, to, EaseValue(ease, t)));
}

template struct ValueCore<float>;
template struct ValueCore<Vec2>;
template struct ValueCore<Vec3>;
template struct ValueCore<Color>;

bool SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& t) {
  if (started || nested || killed || !t || t.get() == this || t->nested || t->killed || t->complete) return false;
  if (t->loops < 0) t->loops = 1;
  t->nested = true;
  t->elapsed = 0;
  Item item{std::max(0.f, at), t};
  auto pos = std::upper_bound(items.begin(), items.end(), item.start,
                              [](float s, const Item& i) { return s < i.start; });
  items.insert(pos, item);
  lastPlaced = item.start;
  placedEnd = std::max(placedEnd, item.start + t->Length());
  duration = placedEnd;
  return true;
}

void SequenceCore::Startup() {
  // Items may have been given a delay or loops after they were placed.
  for (auto& i : items) {
    if (i.core->loops < 0) i.core->loops = 1;
    placedEnd = std::max(placedEnd, i.start + i.core->Length());
  }
  duration = placedEnd;
}

void SequenceCore::Render(float pos) {
  float p = pos;
  if (ease != Ease::Linear && duration > 0) p = EaseValue(ease, pos / duration) * duration;
  RenderItems(p);
}

void SequenceCore::RenderItems(float pos) {
  // Forwards in start order, backwards (a yoyo play) in reverse, so that of several items on one
  // value the one that comes last in the direction of play is shown.
  if (pos >= shown) {
    for (size_t i = 0; i < items.size() && !killed; ++i) items[i].core->Goto(pos - items[i].start);
  } else {
    for (size_t i = items.size(); i-- > 0 && !killed;) items[i].core->Goto(pos - items[i].start);
  }
  shown = pos;
}

void SequenceCore::RewindItems() {
  for (size_t i = items.size(); i-- > 0;) items[i].core->Rewind();
  shown = -1;
}

void SequenceCore::Rewind() {
  RewindItems();
  complete = false;
  loop = 0;
  elapsed = 0;
  atStart = true;
}

void SequenceCore::LoopsPassed(int from, int to) {
  for (int l = std::max(from, to - kMaxPlaysPerFrame); l < to && !killed; ++l) {
    RenderItems(Oriented(duration, l));
    if (loopType == LoopType::Restart) RewindItems();
  }
}

}  // namespace engine::detail
