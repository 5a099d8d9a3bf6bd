#pragma once
/// `lanehold bench`: headless timings of the game, one JSON object per case on stdout, so that
/// runs can be compared over time.
#include <string>
#include <vector>

namespace lanehold {

struct CommonOptions;

struct BenchOptions {
  bool quick = false;  ///< few frames, no stress battle of 4000: a smoke run
  std::vector<int> sizes;  ///< the stress battles' enemy counts; empty: 250, 1000 and 4000 (not 4000 when quick)
  std::vector<std::string> cases;  ///< "startup", "stress", "campaign", "draw"; empty: all
};

int BenchCommand(const CommonOptions& o, const BenchOptions& b);

}  // namespace lanehold
