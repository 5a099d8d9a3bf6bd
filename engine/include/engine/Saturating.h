#pragma once
/// Arithmetic on counts the player keeps (coins, stock): a sum past the type's range stops at its
/// limit instead of wrapping round or overflowing.
#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

template <std::integral I>
constexpr I SaturatingAdd(I a, I b) {
  I sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

/// Stays finite: a sum past the largest float stops there rather than becoming infinity; a sum
/// that is not a number leaves `a` as it was.
inline float SaturatingAdd(float a, float b) {
  float sum = a + b;
  if (std::isnan(sum)) return a;
  if (sum > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (sum < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return sum;
}

}  // namespace engine
