#pragma once
/// Every RoleAbCo alive, so that a search that must judge every unit, listed in a team or not, can
/// find them without walking the world. Each entry carries the number it was registered under
/// (new entries have higher ones) and the team index that last saw its unit in its list.
#include <cstddef>
#include <cstdint>
#include <vector>

class RoleAbCo;

struct RoleAbRegistry {
  struct Entry {
    RoleAbCo* ab;
    std::uint64_t registered;  ///< numbers grow with each registration
    std::uint64_t listedBy;    ///< the serial of the team index that last listed the unit, or 0
  };

  /// Registers `ab`; returns its place, which Remove needs (kept up to date in `*place`).
  static void Add(RoleAbCo* ab, std::size_t* place);
  static void Remove(std::size_t place);
  static std::vector<Entry>& Entries();
  /// The number the next registration gets.
  static std::uint64_t NextNumber();
};
