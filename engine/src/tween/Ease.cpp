/*
 * Maps a tween's progress to an eased value along the chosen curve. EaseValue is the entry point
 * and answers both ends itself, so Curve sees only progress strictly between 0 and 1. Back and
 * Elastic curves leave the range 0 to 1 on the way, so callers cannot rely on a bounded result.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float PowIn(float t, float p) { return std::pow(t, p); }
float PowOut(float t, float p) { return 1 - std::pow(1 - t, p); }
// The factor makes the first half end at 0.5, where the mirrored second half begins. With p = 2, t
// = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float PowInOut(float t, float p) {
  return t < 0.5f ? std::pow(2.f, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

// Four parabolas that meet at height 1, at t = 1/d, 2/d and 2.5/d. This works because n equals d
// squared; changing one constant alone opens a jump.
float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The usual overshoot of the Back curves (about 10 %).
constexpr float kBack = 1.70158f;

float Curve(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return PowIn(t, 2);
    case Ease::OutQuad: return PowOut(t, 2);
    case Ease::InOutQuad: return PowInOut(t, 2);
    case Ease::InCubic: return PowIn(t, 3);
    case Ease::OutCubic: return PowOut(t, 3);
    case Ease::InOutCubic: return PowInOut(t, 3);
    case Ease::InQuart: return PowIn(t, 4);
    case Ease::OutQuart: return PowOut(t, 4);
    case Ease::InOutQuart: return PowInOut(t, 4);
    case Ease::InQuint: return PowIn(t, 5);
    case Ease::OutQuint: return PowOut(t, 5);
    case Ease::InOutQuint: return PowInOut(t, 5);
    // Does not start at zero by itself: near t = 0 it gives about 0.001, which is why the ends are
    // handled in EaseValue.
    case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Dips below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      float u = 2 * t;
      return t < 0.5f ? u * u * ((c + 1) * u - c) / 2 : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
    }
    case Ease::InElastic: return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -std::pow(2.f, 20 * t - 10) * s / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
    }
    // The In form is the Out form mirrored in both axes. InOut plays each at double speed and half
    // height: t = 0.25 uses BounceOut(0.5) = 0.765625 and gives about 0.117.
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  // Reached for an Ease value that matches no case, which then runs linearly.
  return t;
}

}  // namespace

// Progress outside 0 to 1 is clamped, and the negated comparison sends NaN to 0 as well.
float EaseValue(Ease e, float t) {
  // The ends are exact so a finished tween lands on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(e, t);
}

}  // namespace engine
