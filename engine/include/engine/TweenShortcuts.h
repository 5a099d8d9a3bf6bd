#pragma once
/// Tween shortcuts for the engine's drawn and UI components. The target of each is the component.
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class RectTransform;
class Renderer;

namespace Tweens {

/// The renderer's tint, or only its alpha.
Tween Tint(Renderer& r, Color to, float duration);
Tween Fade(Renderer& r, float alpha, float duration);
/// The camera's orthographic size (half the visible height).
Tween OrthoSize(Camera& c, float to, float duration);
/// The group's alpha.
Tween Fade(CanvasGroup& g, float alpha, float duration);
/// The element's anchored position (canvas units).
Tween AnchorPos(RectTransform& r, Vec2 to, float duration);

}  // namespace Tweens
}  // namespace engine
