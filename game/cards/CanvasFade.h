#pragma once
/// Fading a UI subtree's canvas group, run as a routine of the component that asks for it (the
/// fade ends with that component, or when the group goes away).
#include <functional>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Routine.h"

/// Sets the group's alpha to `from`, then moves it linearly to `to` over `seconds` of scaled time
/// and calls `done` (if any) once the target is reached.
engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> group, float from, float to, float seconds,
                                std::function<void()> done = {});

/// Starts a fade on `owner` of the canvas group on `target` (one is added when it has none).
engine::RoutineId StartFade(engine::Component& owner, engine::GameObject& target, float from, float to,
                            float seconds, std::function<void()> done = {});
