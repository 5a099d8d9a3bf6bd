#pragma once
// Where the game sits in the window: the largest 16:9 area of the drawable, centred, with black
// bars around it. Pure arithmetic, so it holds for any window size and pixel density.
#include "engine/Math.h"

namespace lanehold::desktop {

struct Viewport {
  int x = 0, y = 0;          ///< top-left corner in drawable pixels (y down)
  int width = 0, height = 0; ///< drawable pixels
  float pixelsPerPoint = 1;  ///< drawable pixels per window coordinate (2 on a doubled display)

  /// The largest `aspectW`:`aspectH` area centred in a drawable of `drawableW` × `drawableH` pixels
  /// (empty when the drawable is).
  static Viewport Letterbox(int drawableW, int drawableH, float pixelsPerPoint, int aspectW = 16, int aspectH = 9);

  /// A window point (window coordinates, y down) as a game screen point (pixels from the game
  /// area's lower-left corner, y up); outside the area for points on the bars.
  engine::Vec2 ToGame(float windowX, float windowY) const;
  /// Whether a window point lies on the game's area rather than on a bar.
  bool Contains(float windowX, float windowY) const;

  bool operator==(const Viewport&) const = default;
};

}  // namespace lanehold::desktop
