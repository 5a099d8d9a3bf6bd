#pragma once
/// Frame time, set by the world at the start of each frame.
#include <cstdint>

namespace engine {

struct Time {
  /// Scaled seconds of this frame (unscaledDeltaTime × timeScale).
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  /// Scaled seconds since the world began.
  static inline float time = 0;
  static inline float unscaledTime = 0;
  /// Global time scale; 1 is normal speed, 0 freezes scaled time.
  static inline float timeScale = 1;
  static inline std::uint64_t frameCount = 0;
  static void Reset() { deltaTime = unscaledDeltaTime = time = unscaledTime = 0; timeScale = 1; frameCount = 0; }
};

}  // namespace engine
