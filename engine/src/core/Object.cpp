#include "engine/Object.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/Check.h"

namespace engine {

static std::atomic<std::uint64_t> gNextId{1};

std::atomic<std::atomic<std::uint32_t>*> detail::Lives::pages_[detail::Lives::kPages];

namespace {
struct FreeLives {
  std::mutex lock;
  std::vector<std::uint32_t> free;  // places of dead objects, taken again last first
  std::uint32_t made = 1;           // places handed out so far, place 0 included
};
// Never torn down: objects held by statics may die after it would be.
FreeLives& TheFreeLives() {
  static FreeLives* f = new FreeLives;
  return *f;
}

}  // namespace

std::uint32_t detail::Lives::Take() {
  FreeLives& f = TheFreeLives();
  std::lock_guard<std::mutex> hold(f.lock);
  if (!f.free.empty()) {
    std::uint32_t slot = f.free.back();
    f.free.pop_back();
    return slot;
  }
  std::uint32_t slot = f.made;
  std::uint32_t page = slot >> kPageBits;
  if (!LH_CHECK(page < kPages, "too many objects alive at once")) std::abort();
  if (!pages_[page].load(std::memory_order_relaxed)) {
    auto* p = new std::atomic<std::uint32_t>[1u << kPageBits]();
    if (page == 0) p[0].store(1, std::memory_order_relaxed);  // no default mark matches place 0
    pages_[page].store(p, std::memory_order_release);
  }
  ++f.made;
  return slot;
}

void detail::Lives::Free(std::uint32_t slot) {
  FreeLives& f = TheFreeLives();
  std::lock_guard<std::mutex> hold(f.lock);
  auto& generation = pages_[slot >> kPageBits].load(std::memory_order_relaxed)[slot & ((1u << kPageBits) - 1)];
  std::uint32_t next = generation.load(std::memory_order_relaxed) + 1;
  generation.store(next, std::memory_order_relaxed);
  // A place whose generation would come round again to old marks is not used again.
  if (next != 0xFFFFFFFFu) f.free.push_back(slot);
}

Object::Object() : id_(gNextId++), slot_(detail::Lives::Take()) {}
Object::~Object() { detail::Lives::Free(slot_); }

}  // namespace engine
