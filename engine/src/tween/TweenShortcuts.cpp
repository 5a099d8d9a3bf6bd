#include "engine/TweenShortcuts.h"

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Tweens.h"

namespace engine::Tweens {

Tween Tint(Renderer& r, Color to, float duration) {
  return To([&r] { return r.color; }, [&r](Color c) { r.color = c; }, to, duration, &r);
}

Tween Fade(Renderer& r, float alpha, float duration) {
  return To([&r] { return r.color.a; }, [&r](float a) { r.color.a = a; }, alpha, duration, &r);
}

Tween OrthoSize(Camera& c, float to, float duration) {
  return To([&c] { return c.orthographicSize; }, [&c](float s) { c.orthographicSize = s; }, to, duration, &c);
}

}  // namespace engine::Tweens
