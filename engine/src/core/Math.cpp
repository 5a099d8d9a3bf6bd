#include "engine/Math.h"

namespace engine {

// Rotations apply about Z, then X, then Y: q = qy * qx * qz.
Quat Quat::Euler(Vec3 d) {
  auto axis = [](float deg, int a) {
    float h = deg * kDeg2Rad * 0.5f, s = std::sin(h), c = std::cos(h);
    Quat q{0, 0, 0, c};
    (a == 0 ? q.x : a == 1 ? q.y : q.z) = s;
    return q;
  };
  return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2);
}

static float Wrap360(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  if (a >= 359.9995f) a = 0;
  return std::fabs(a) < 5e-4f ? 0.f : a;
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler(): the rotation matrix of R = Ry * Rx * Rz, read back.
  float sx = 2 * (w * x - y * z);
  sx = Clamp(sx, -1.f, 1.f);
  float ex = std::asin(sx), ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  } else {  // gimbal lock: fold Z into Y
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

}  // namespace engine
