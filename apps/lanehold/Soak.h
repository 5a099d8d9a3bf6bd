#pragma once
/// `lanehold soak`: many seeded battles in one headless world, each played through the real card
/// steps with random placements and speeds, checking after each that nothing leaked.
#include <cstdint>

namespace lanehold {

struct CommonOptions;

struct SoakOptions {
  int battles = 100;
  std::uint64_t seed = 1;
  float dt = 0.02f;
  int maxGrowthMb = 5;  ///< resident memory may grow by this much over the run; 0: not checked
};

int SoakCommand(const CommonOptions& o, const SoakOptions& s);

}  // namespace lanehold
