#include "engine/Object.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/Check.h"

namespace engine {

static std::atomic<std::uint64_t> gNextId{1};

namespace {
// Place 0 alone, which no mark but the default one names: its generation never matches that.
std::atomic<std::uint32_t> gPlaceZero{1};
}  // namespace

std::atomic<std::atomic<std::uint32_t>*> detail::Lives::table_{&gPlaceZero};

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
  if (!LH_CHECK(slot < kPlaces, "too many objects alive at once")) std::abort();
  if (table_.load(std::memory_order_relaxed) == &gPlaceZero) {
    // Room for every place, reserved but not backed: the system fills pages in (with zeros) as
    // places are first used.
    void* room = mmap(nullptr, std::size_t{kPlaces} * sizeof(std::atomic<std::uint32_t>), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (!LH_CHECK(room != MAP_FAILED, "no room for the table of lives")) std::abort();
    auto* p = static_cast<std::atomic<std::uint32_t>*>(room);
    p[0].store(1, std::memory_order_relaxed);
    table_.store(p, std::memory_order_release);
  }
  ++f.made;
  return slot;
}

void detail::Lives::Free(std::uint32_t slot) {
  FreeLives& f = TheFreeLives();
  std::lock_guard<std::mutex> hold(f.lock);
  auto& generation = table_.load(std::memory_order_relaxed)[slot];
  std::uint32_t next = generation.load(std::memory_order_relaxed) + 1;
  generation.store(next, std::memory_order_relaxed);
  // A place whose generation would come round again to old marks is not used again.
  if (next != 0xFFFFFFFFu) f.free.push_back(slot);
}

Object::Object() : id_(gNextId++), slot_(detail::Lives::Take()) {}
Object::~Object() { detail::Lives::Free(slot_); }

}  // namespace engine
