#pragma once
/// Fading a UI subtree through the alpha of its canvas group.
#include <functional>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

/// Sets the alpha of the group on `target` (one is added when it has none) to `from` and tweens
/// it to `to` over `seconds`; `done` runs when the fade completes. The tween's target is the
/// group, so it dies with the object and `Tweens::Pause(group)` stops it.
engine::Tween FadeCanvasGroup(engine::GameObject& target, float from, float to, float seconds,
                              std::function<void()> done = {});

/// Pauses the fades of the canvas group on `target`, if it has one.
void PauseCanvasFade(engine::GameObject& target);
