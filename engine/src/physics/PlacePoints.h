#pragma once
// Where points local to a transform lie in the world, for the outlines of colliders.
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/GameObject.h"

namespace engine {

namespace detail {

inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether adding `v` to `pos` gives what adding the turned `v` does, under a rotation with no axis
// part: then the turn's terms are products with zeros, and adding zeros to a finite number gives
// the number. Only where the number is a zero can the sum of zeros differ (in its sign), and
// adding it to a position other than -0 hides that.
inline bool StillAdds(float pos, float v) { return v != 0 || !std::signbit(pos) || pos != 0; }

}  // namespace detail

/// Transform::TransformPoints: the same walk up the parents and the very same floats, with the
/// turn left out on levels whose rotation has no axis part (most never turn). A placement or point
/// that is not finite goes the plain way, so that even the NaNs it makes come out alike.
template <std::size_t N>
std::array<Vec3, N> PlacePoints(const Transform& t, std::array<Vec3, N> points) {
  const std::array<Vec3, N> local = points;
  for (const Vec3& p : points)
    if (!detail::Finite(p)) return t.TransformPoints(local);
  for (const Transform* at = &t; at; at = at->parent()) {
    const Vec3 pos = at->localPosition(), scale = at->localScale();
    const Quat q = at->localRotation();
    if (!detail::Finite(pos) || !detail::Finite(scale) || !detail::Finite({q.x, q.y, q.z}) || !std::isfinite(q.w))
      return t.TransformPoints(local);
    const bool still = q.x == 0 && q.y == 0 && q.z == 0;
    for (Vec3& p : points) {
      const Vec3 v = Vec3::Scale(scale, p);
      if (still && detail::Finite(v) && detail::StillAdds(pos.x, v.x) && detail::StillAdds(pos.y, v.y) &&
          detail::StillAdds(pos.z, v.z))
        p = pos + v;
      else
        p = pos + q.Rotate(v);
    }
  }
  return points;
}

}  // namespace engine
