/*
 * Fits a fixed-aspect area into the drawable and maps window points into it, scaling to pixels
 * first and then subtracting the area's corner.
 */
#include "Viewport.h"

#include <cstdint>

namespace lanehold::desktop {

Viewport Viewport::Letterbox(int drawableW, int drawableH, float pixelsPerPoint, int aspectW, int aspectH) {
  Viewport v;
  v.pixelsPerPoint = pixelsPerPoint;
  if (drawableW <= 0 || drawableH <= 0 || aspectW <= 0 || aspectH <= 0) return v;
  // Wider than the aspect: full height, bars left and right; otherwise full width, bars above and below.
  if (std::int64_t(drawableW) * aspectH > std::int64_t(drawableH) * aspectW) {
    // A 2000x900 drawable at 16:9 compares 18000 with 14400 and lands here: height 900, width
    // 1600, x 200.
    v.height = drawableH;
    v.width = int(std::int64_t(drawableH) * aspectW / aspectH);
  } else {
    v.width = drawableW;
    v.height = int(std::int64_t(drawableW) * aspectH / aspectW);
  }
  v.x = (drawableW - v.width) / 2;
  v.y = (drawableH - v.height) / 2;
  return v;
}

engine::Vec2 Viewport::ToGame(float windowX, float windowY) const {
  return {windowX * pixelsPerPoint - float(x), float(height) - (windowY * pixelsPerPoint - float(y))};
}

bool Viewport::Contains(float windowX, float windowY) const {
  // The area is half-open: its left and top edges count as inside, its right and bottom edges do
  // not.
  float px = windowX * pixelsPerPoint - float(x), py = windowY * pixelsPerPoint - float(y);
  return px >= 0 && py >= 0 && px < float(width) && py < float(height);
}

}  // namespace lanehold::desktop
