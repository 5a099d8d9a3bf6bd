#pragma once
/// Delayed actions in unpaused game time: after a number of frames or seconds during which the
/// game was not paused. The routines are returned unstarted: the caller starts them on its own
/// component, so that they end with it.
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

class ToolMgr : public engine::Component {
  LH_COMPONENT(ToolMgr)
 public:
  /// The one of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<ToolMgr> Instance;

  void Awake() override;

  /// Runs `action` (when present) once `delayFrames` unpaused frames have passed; 0 or less runs
  /// it at the routine's first step.
  static engine::Routine RunActionIEFrames(int delayFrames, std::function<void()> action);
  /// Runs `action` (when present) once `delaySeconds` of unpaused frame time have passed.
  static engine::Routine RunActionIESecond(float delaySeconds, std::function<void()> action);
};
