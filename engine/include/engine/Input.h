#pragma once
/// Pointer, buttons, keys and axes. A backend (window) or a script feeds the raw state between
/// frames; the world latches it at the start of each frame, which is when the went-down and
/// went-up tests are computed.
#include <string>

#include "engine/Math.h"

namespace engine {

struct Input {
  enum Button { Primary = 0, Secondary = 1, Middle = 2 };

  /// Pointer in screen pixels, origin bottom-left.
  static Vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// Keys by name: "Z", "Escape", "Space", "Left", "Right", "Up", "Down", "A".."Z", "0".."9".
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  /// "Horizontal" and "Vertical": -1..1 from the arrow keys and A/D, W/S, plus any feed value.
  static float GetAxis(const std::string& axis);

  // Feeding (backend or script), applied at the next frame start.
  static void FeedPointer(Vec2 screen);
  static void FeedButton(int button, bool down);
  static void FeedKey(const std::string& key, bool down);
  static void FeedAxis(const std::string& axis, float value);
  /// Called by the world at the start of a frame.
  static void Latch();
  static void Reset();
};

/// How the device holds the screen; the platform applies it (landscape-left keeps the home
/// button on the right).
enum class ScreenOrientation { AutoRotation, Portrait, LandscapeLeft, LandscapeRight };

/// Screen size in pixels (the window, or the headless surface).
struct Screen {
  static inline int width = 2560;
  static inline int height = 1440;
  static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

}  // namespace engine
