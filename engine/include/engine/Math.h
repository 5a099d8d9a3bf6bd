#pragma once
/// Small value types for 2D/3D placement: vectors, colours and rotations. Angles are in degrees.
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine {

/// The same bits: +0 and -0 differ, a NaN equals itself. What caches compare their inputs with, so
/// that a kept answer is only used where the computation would repeat exactly.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from; float l = d.Length();
    return (l <= maxStep || l < 1e-6f) ? to : from + d / l * maxStep;
  }
};

/// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

/// Unit quaternion. Euler angles follow the Z, then X, then Y rotation order.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat Euler(Vec3 degrees);
  Vec3 ToEuler() const;  ///< each angle in [0, 360)
  /// Inline: every placement that is asked for after a move composes the rotations of its
  /// parents (contraction is off, so inlined it computes the same floats).
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  /// Inline: every corner and point going up the parents comes through here (with contraction
  /// off, inlined or not it computes the same floats).
  Vec3 Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.f;
    return v + t * w + Vec3::Cross(u, t);
  }
  Quat Inverse() const { return {-x, -y, -z, w}; }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr float kDeg2Rad = 3.14159265358979323846f / 180.f;
constexpr float kRad2Deg = 180.f / 3.14159265358979323846f;

}  // namespace engine
