#pragma once
/// Test builds only: faults injected into the storage layer, to show that saved data survives a
/// kill or a failing disk at any point of a write. A step is one operation that changes the disk:
/// creating a file or folder, one write call, one flush, a rename, a removal.
#ifdef LANEHOLD_STORAGE_FAULTS
#include <cstddef>

namespace engine {

struct StorageFaults {
  enum class Step { Create, Write, Sync, Rename, Remove };

  /// As if the process were killed once `bytes` more bytes have been written: the write stops
  /// there and no later step happens (not even the clean-up) until Clear().
  static void KillAfterBytes(std::size_t bytes);
  /// As if killed just before the `n`-th step from now (0: the next one).
  static void KillBeforeStep(int n);
  /// The next step of this kind fails, as on a full or failing disk; the caller sees the failure.
  static void FailNext(Step step);
  /// Flushes still count as steps but do not wait for the disk: they change nothing a process can
  /// see, and the loops over every kill point would otherwise take minutes.
  static void SkipFlushes(bool skip);
  /// Back to no faults; the counts start again from zero.
  static void Clear();

  static bool killed();
  /// Steps and bytes written since Clear(), to size the loops over every kill point.
  static int steps();
  static std::size_t bytes();
};

}  // namespace engine
#endif
