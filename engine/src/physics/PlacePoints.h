#pragma once
// Where points local to a transform lie in the world, for the outlines of colliders.
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/GameObject.h"

namespace engine {

namespace detail {

// Whether adding `v` to `pos` gives what adding the turned `v` does, under a rotation with no axis
// part and finite figures: then the turn's terms are products with zeros, and adding zeros to a
// finite number gives the number. Only where the number is a zero can the sum of zeros differ (in
// its sign), and adding it to a position other than -0 hides that.
inline bool StillAdds(float pos, float v) { return v != 0 || !std::signbit(pos) || pos != 0; }

inline bool NegativeZero(float f) { return f == 0 && std::signbit(f); }

}  // namespace detail

/// Transform::TransformPoints: the same walk up the parents and the very same floats, with the
/// turn left out on levels whose rotation has no axis part and a finite w (most never turn). That
/// needs finite figures, and a figure that is not finite leaves the point it enters not finite to
/// the end (sums and products with it are not finite, nor is a turned coordinate made from it):
/// if a point comes out not finite, the plain walk is taken after all, so that even the NaNs come
/// out alike.
template <std::size_t N>
std::array<Vec3, N> PlacePoints(const Transform& t, std::array<Vec3, N> points) {
  const std::array<Vec3, N> local = points;
  for (const Transform* at = &t; at; at = at->parent()) {
    const Vec3 pos = at->localPosition(), scale = at->localScale();
    const Quat q = at->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0 || !std::isfinite(q.w)) {
      for (Vec3& p : points) p = pos + q.Rotate(Vec3::Scale(scale, p));
      continue;
    }
    const bool atNegativeZero =
        detail::NegativeZero(pos.x) || detail::NegativeZero(pos.y) || detail::NegativeZero(pos.z);
    for (Vec3& p : points) {
      const float vx = scale.x * p.x, vy = scale.y * p.y, vz = scale.z * p.z;
      if (atNegativeZero && !(detail::StillAdds(pos.x, vx) && detail::StillAdds(pos.y, vy) && detail::StillAdds(pos.z, vz))) {
        p = pos + q.Rotate({vx, vy, vz});
      } else {
        p.x = pos.x + vx;
        p.y = pos.y + vy;
        p.z = pos.z + vz;
      }
    }
  }
  for (const Vec3& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return t.TransformPoints(local);
  return points;
}

/// The short way of PlacePoints for outlines whose points share coordinates (a box's corners have
/// two x and two y between them): on levels that do not turn and stand at no -0, each coordinate
/// goes up the parents on its own (x by the x figures only, and so on), so the distinct values are
/// placed once each, by the very operations PlacePoints does for every point. Places `xs`, `ys`
/// and `zs` in place; false (the values then of no use) where a level turns or stands at a -0,
/// or a value comes out not finite: then PlacePoints is the way.
template <std::size_t X, std::size_t Y, std::size_t Z>
bool PlaceUnturnedCoordinates(const Transform& t, std::array<float, X>& xs, std::array<float, Y>& ys,
                              std::array<float, Z>& zs) {
  for (const Transform* at = &t; at; at = at->parent()) {
    const Vec3 pos = at->localPosition(), scale = at->localScale();
    const Quat q = at->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0 || !std::isfinite(q.w)) return false;
    if (detail::NegativeZero(pos.x) || detail::NegativeZero(pos.y) || detail::NegativeZero(pos.z)) return false;
    for (float& x : xs) {
      const float v = scale.x * x;
      x = pos.x + v;
    }
    for (float& y : ys) {
      const float v = scale.y * y;
      y = pos.y + v;
    }
    for (float& z : zs) {
      const float v = scale.z * z;
      z = pos.z + v;
    }
  }
  auto finite = [](const auto& values) {
    for (float f : values)
      if (!std::isfinite(f)) return false;
    return true;
  };
  return finite(xs) && finite(ys) && finite(zs);
}

}  // namespace engine
