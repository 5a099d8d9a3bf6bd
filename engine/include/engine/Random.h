#pragma once
/// The one seedable random source. Same seed, same sequence, on every platform.
#include <cstdint>

namespace engine {

struct Random {
  static void Seed(std::uint64_t seed);
  /// Integer in [min, max): the upper bound is excluded. min when max <= min.
  static int Range(int min, int max);
  /// Float in [min, max]: both ends included.
  static float Range(float min, float max);
  /// Float in [0, 1], both ends included.
  static float value();
};

}  // namespace engine
