#pragma once
// Where points local to a transform lie in the world, for the outlines of colliders.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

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

/// The short way of PlacePoints for a box's outline, whose four corners have two x and two y
/// between them: on levels that do not turn and stand at no -0, each coordinate goes up the
/// parents on its own (x by the x figures only, and so on), so the distinct values are placed once
/// each, by the very operations PlacePoints does for every point: the corners' low and high x and
/// y, the middle's x and y, and the z every point shares (each starts at 0). Places them in place;
/// false (the values then of no use) where a level turns or stands at a -0, or a value comes out
/// not finite: then PlacePoints is the way.
struct UnturnedBox {
  float lowX, highX, midX, lowY, highY, midY, z;
};
inline bool PlaceUnturnedBox(const Transform& t, UnturnedBox& b) {
  // By the bits: a zero of either sign has no bits but the sign's, -0 only the sign's, and a
  // figure that is not finite all those of the exponent.
  auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  constexpr std::uint32_t kSign = 0x80000000u, kExponent = 0x7f800000u;
  for (const Transform* at = &t; at; at = at->parent()) {
    const Vec3 pos = at->localPosition(), scale = at->localScale();
    const Quat q = at->localRotation();
    if (((bits(q.x) | bits(q.y) | bits(q.z)) & ~kSign) != 0 || (bits(q.w) & kExponent) == kExponent) return false;
    if (bits(pos.x) == kSign || bits(pos.y) == kSign || bits(pos.z) == kSign) return false;
    const float lx = scale.x * b.lowX, hx = scale.x * b.highX, mx = scale.x * b.midX;
    const float ly = scale.y * b.lowY, hy = scale.y * b.highY, my = scale.y * b.midY, z = scale.z * b.z;
    b = {pos.x + lx, pos.x + hx, pos.x + mx, pos.y + ly, pos.y + hy, pos.y + my, pos.z + z};
  }
  return std::isfinite(b.lowX) && std::isfinite(b.highX) && std::isfinite(b.midX) && std::isfinite(b.lowY) &&
         std::isfinite(b.highY) && std::isfinite(b.midY) && std::isfinite(b.z);
}

}  // namespace engine
