/*
 * Simulates storage failures: Allow is asked before a disk step and can refuse it, shorten a write
 * or mark the process as killed. Settings and counters share one static state, changed by the
 * StorageFaults setters. After a kill, all steps are refused until Clear resets everything.
 */
#include "storage/Faults.h"

#ifdef LANEHOLD_STORAGE_FAULTS
#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct FaultState {
  std::optional<std::size_t> bytesLeft;
  int killAtStep = -1;
  std::optional<StorageFaults::Step> failNext;
  bool skipFlushes = false;
  bool killed = false;
  int steps = 0;
  std::size_t bytes = 0;
};

FaultState& F() {
  static FaultState f;
  return f;
}

}  // namespace

void StorageFaults::KillAfterBytes(std::size_t bytes) { F().bytesLeft = bytes; }
// Counts from the steps already taken: after 5 steps, KillBeforeStep(2) lets two more through and
// refuses the third.
void StorageFaults::KillBeforeStep(int n) { F().killAtStep = F().steps + n; }
void StorageFaults::FailNext(Step step) { F().failNext = step; }
void StorageFaults::SkipFlushes(bool skip) { F().skipFlushes = skip; }
void StorageFaults::Clear() { F() = FaultState{}; }
bool StorageFaults::killed() { return F().killed; }
int StorageFaults::steps() { return F().steps; }
std::size_t StorageFaults::bytes() { return F().bytes; }

namespace storage {

bool Allow(Step step, std::size_t* bytes) {
  auto& f = F();
  if (f.killed) return false;
  if (f.steps == f.killAtStep) {
    f.killed = true;
    return false;
  }
  ++f.steps;
  if (f.failNext == step) {
    f.failNext.reset();
    return false;
  }
  // With 10 bytes left, two writes of 8 become 8 and 2; the second still goes ahead, and later
  // steps are refused.
  if (step == Step::Write && bytes && f.bytesLeft) {
    // The bytes up to the limit reach the disk, then the process is gone.
    *bytes = std::min(*bytes, *f.bytesLeft);
    *f.bytesLeft -= *bytes;
    if (*f.bytesLeft == 0) f.killed = true;
    if (*bytes == 0) return false;
  }
  if (step == Step::Write && bytes) f.bytes += *bytes;
  return true;
}

bool FlushForReal() { return !F().skipFlushes; }

}  // namespace storage

}  // namespace engine
#endif
