#pragma once
/// Making tweens, and acting on all tweens or on those of one target. See Tween.h for the rules.
///   Tweens::Move(t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
///   Sequence s = Tweens::NewSequence();
///   s.Append(Tweens::Scale(t, 1, 0.1f)).AppendInterval(0.2f).Join(Tweens::To(get, set, 0.f, 0.2f, owner));
#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Object;
class Transform;

namespace Tweens {

/// A value read by `get` and written by `set` each frame, from its value at the start to `to`.
/// The functions must stay valid while the tween runs: give the object they touch as `target`
/// so the tween dies with it.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
         const Object* target = nullptr);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
         const Object* target = nullptr);

/// World position; the target is the transform's object.
Tween Move(Transform& t, Vec3 to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
/// Local scale.
Tween Scale(Transform& t, Vec3 to, float duration);
Tween Scale(Transform& t, float to, float duration);

/// An empty sequence, to be filled before the next tween phase.
Sequence NewSequence();

/// Kills every tween (completing each first when asked); returns how many. Tweens made by the
/// completion callbacks run on.
int KillAll(bool complete = false);
/// Kills the tweens whose target is `target`; returns how many.
int Kill(const Object* target, bool complete = false);
/// Pauses or resumes the tweens of `target`; returns how many.
int Pause(const Object* target);
int Play(const Object* target);
/// Running or paused tweens of `target`, or of every target.
[[nodiscard]] int Count(const Object* target);
[[nodiscard]] int CountAll();

}  // namespace Tweens
}  // namespace engine
