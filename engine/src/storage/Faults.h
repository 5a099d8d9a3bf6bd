#pragma once
// The storage layer's fault points: every step that changes the disk asks first. Without the
// test hook compiled in, every step goes ahead.
#include <cstddef>

#include "engine/StorageFaults.h"

namespace engine::storage {

#ifdef LANEHOLD_STORAGE_FAULTS
using Step = StorageFaults::Step;
/// Whether the step goes ahead. For a write, `bytes` may be cut to what reaches the disk first.
bool Allow(Step step, std::size_t* bytes = nullptr);
/// Whether a flush should reach the disk.
bool FlushForReal();
#else
enum class Step { Create, Write, Sync, Rename, Remove };
inline bool Allow(Step, std::size_t* = nullptr) { return true; }
inline bool FlushForReal() { return true; }
#endif

}  // namespace engine::storage
