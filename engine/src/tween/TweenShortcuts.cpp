/*
 * Builds tweens on component properties by handing To a getter, a setter and the component as
 * target. The lambdas hold plain references, so they rely on Goto checking the target before it
 * calls them.
 */
#include "engine/TweenShortcuts.h"

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Tweens.h"

namespace engine::Tweens {

Tween Tint(Renderer& r, Color to, float duration) {
  return To([&r] { return r.color; }, [&r](Color c) { r.color = c; }, to, duration, &r);
}

Tween Fade(Renderer& r, float alpha, float duration) {
  // Writes the alpha only, so red, green and blue may change meanwhile.
  return To([&r] { return r.color.a; }, [&r](float a) { r.color.a = a; }, alpha, duration, &r);
}

Tween OrthoSize(Camera& c, float to, float duration) {
  return To([&c] { return c.orthographicSize; }, [&c](float s) { c.orthographicSize = s; }, to, duration, &c);
}

Tween Fade(CanvasGroup& g, float alpha, float duration) {
  return To([&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, alpha, duration, &g);
}

Tween AnchorPos(RectTransform& r, Vec2 to, float duration) {
  return To([&r] { return r.anchoredPosition(); }, [&r](Vec2 p) { r.SetAnchoredPosition(p); }, to, duration, &r);
}

}  // namespace engine::Tweens
