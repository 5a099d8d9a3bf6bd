/*
 * Makes tween cores, registers them with the current world's TweenSystem and returns handles to
 * them. Every To overload ends in Make, and the Transform helpers go through To. Bulk calls work
 * on a snapshot of the live top-level tweens, so a tween placed in a sequence is reached only
 * through that sequence.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "TweenCore.h"
#include "TweenSystem.h"
#include "engine/GameObject.h"

namespace engine::Tweens {

namespace {

Tween Register(const std::shared_ptr<detail::TweenCore>& c) {
  // Without a world nothing would advance it: the handle is inactive at once.
  if (auto* s = TweenSystem::Current()) s->Add(c);
  return Tween(c);
}

template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T to, float duration, const Object* target) {
  if (!get || !set) return {};
  auto c = std::make_shared<detail::ValueCore<T>>();
  c->get = std::move(get);
  c->set = std::move(set);
  // Only the end value is set here; the start value is read when the delay is over, so it is
  // whatever the property holds by then.
  c->to = to;
  c->duration = std::max(0.f, duration);
  c->SetTarget(target);
  return Register(c);
}

// Paused tweens count as live, which is how Play finds them again.
bool Live(const detail::TweenCore& t) { return !t.killed && !t.complete && !t.nested && !t.TargetGone(); }

// A copy of the live top-level tweens: acting on them runs callbacks that make and kill tweens.
std::vector<std::shared_ptr<detail::TweenCore>> LiveTweens() {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  if (auto* s = TweenSystem::Current())
    for (auto& t : s->tweens())
      if (Live(*t)) out.push_back(t);
  return out;
}

}  // namespace

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration, const Object* target) {
  return Make<float>(std::move(get), std::move(set), to, duration, target);
}
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration, const Object* target) {
  return Make<Vec2>(std::move(get), std::move(set), to, duration, target);
}
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration, const Object* target) {
  return Make<Vec3>(std::move(get), std::move(set), to, duration, target);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration, const Object* target) {
  return Make<Color>(std::move(get), std::move(set), to, duration, target);
}

Tween Move(Transform& t, Vec3 to, float duration) {
  // Bound to the game object, not the transform: Kill, Pause, Play and Count find it by the
  // object's address.
  return To([&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, to, duration, &t.gameObject());
}

Tween LocalMove(Transform& t, Vec3 to, float duration) {
  return To([&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, to, duration, &t.gameObject());
}

Tween Scale(Transform& t, Vec3 to, float duration) {
  return To([&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, to, duration, &t.gameObject());
}

Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }

Sequence NewSequence() {
  // Registered while still empty, with duration 0: unless paused or delayed, it completes in the
  // next tween phase it meets, so fill it before then.
  auto c = std::make_shared<detail::SequenceCore>();
  if (auto* s = TweenSystem::Current()) s->Add(c);
  return Sequence(c);
}

int KillAll(bool complete) {
  auto list = LiveTweens();
  // With `complete`, callbacks run inside this loop; tweens they make are not in the list and
  // survive.
  for (auto& t : list) Tween(t).Kill(complete);
  return int(list.size());
}

namespace {
// Applies `f` to every live tween bound to `target`; returns how many there were.
template <class F>
int ForTarget(const Object* target, F f) {
  int n = 0;
  // Tweens without a target store null, so a null argument would otherwise match all of them.
  if (!target) return n;
  for (auto& t : LiveTweens())
    if (t->target == target) {
      f(t);
      // Counts what was live when the call began, even if a callback has killed it since.
      ++n;
    }
  return n;
}
}  // namespace

int Kill(const Object* target, bool complete) {
  return ForTarget(target, [&](auto& t) { Tween(t).Kill(complete); });
}

int Pause(const Object* target) {
  return ForTarget(target, [](auto& t) { t->playing = false; });
}

int Play(const Object* target) {
  return ForTarget(target, [](auto& t) { t->playing = true; });
}

int Count(const Object* target) {
  auto list = LiveTweens();
  return int(std::count_if(list.begin(), list.end(), [&](auto& t) { return target && t->target == target; }));
}

int CountAll() { return int(LiveTweens().size()); }

}  // namespace engine::Tweens
