#include "game/units/RoleAbRegistry.h"

namespace {

struct RoleAbRegistryState {
  std::vector<RoleAbRegistry::Entry> entries;
  std::vector<std::size_t*> places;  // beside entries: where each entry's owner keeps its place
  std::uint64_t next = 1;
};
// Never destroyed: units kept by objects that outlive the thread's own storage still leave it.
RoleAbRegistryState& RoleAbRegistryOfThread() {
  thread_local auto* state = new RoleAbRegistryState;
  return *state;
}

}  // namespace

void RoleAbRegistry::Add(RoleAbCo* ab, std::size_t* place) {
  auto& r = RoleAbRegistryOfThread();
  *place = r.entries.size();
  r.entries.push_back({ab, r.next++, 0});
  r.places.push_back(place);
}

void RoleAbRegistry::Remove(std::size_t place) {
  auto& r = RoleAbRegistryOfThread();
  // The last entry takes the freed place; the order of entries means nothing.
  r.entries[place] = r.entries.back();
  r.places[place] = r.places.back();
  *r.places[place] = place;
  r.entries.pop_back();
  r.places.pop_back();
}

std::vector<RoleAbRegistry::Entry>& RoleAbRegistry::Entries() { return RoleAbRegistryOfThread().entries; }

std::uint64_t RoleAbRegistry::NextNumber() { return RoleAbRegistryOfThread().next; }
