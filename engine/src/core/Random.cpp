#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
// A fixed engine and our own mapping to ranges, so a seed gives the same numbers everywhere
// (the standard distributions differ between library implementations).
std::mt19937_64& Engine() {
  static std::mt19937_64 e(0x1a2e401du);
  return e;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
  // Rejection sampling keeps every value equally likely.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = Engine()(); while (r >= limit);
  return int(std::int64_t(min) + std::int64_t(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
  std::uint64_t r = Engine()() >> 40;
  return float(double(r) / double((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
