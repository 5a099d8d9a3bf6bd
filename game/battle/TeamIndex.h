#pragma once
/// The rows the units of one shared team list stood in when the list was shared, so that a search
/// that keeps to the searcher's rows looks only at the units of those rows. A unit whose rows
/// changed since is looked at as well, wherever it went; every unit returned is still judged live
/// by the search, so the index only leaves out units that cannot pass the row test.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/Team.h"
#include "game/units/KeptComponent.h"

struct Grid;
class RoleAbCo;
class RoleMoveCo;

class TeamIndex {
 public:
  /// Target searches look through every unit when set (the equivalence test compares both ways).
  static inline bool linearSearch = false;

  explicit TeamIndex(std::shared_ptr<const Team> team);

  /// The list the index was made for; the index keeps it alive.
  const Team& team() const { return *team_; }

  /// Positions in the team list, ascending, of every unit that may share a row with `cells`; false
  /// when the index cannot tell (too many changes since it was made), and the caller searches
  /// the whole list.
  bool Candidates(const std::vector<std::shared_ptr<Grid>>& cells, std::vector<std::uint32_t>& out) const;

  /// Every object a search of this list must judge, without repeats, in no particular order: the
  /// listed units that may share a row with `cells` (every listed unit when `byRow` is false), and
  /// every object holding a RoleAbCo that the index did not see in the list (of the other team, of
  /// none, or new since). Objects left out are listed units that cannot pass the row test.
  void UnitsToJudge(const std::vector<std::shared_ptr<Grid>>& cells, bool byRow,
                    std::vector<engine::GameObject*>& out) const;

  /// GetComponent<RoleAbCo>() and GetComponent<RoleMoveCo>() of `unit`, the unit at `i` in the list,
  /// kept as KeptComponent keeps them.
  RoleAbCo* AbAt(std::uint32_t i, engine::GameObject& unit) const;
  RoleMoveCo* MoveAt(std::uint32_t i, engine::GameObject& unit) const;

  /// Whether few rows changed since the index was made, so that it costs searches little to
  /// carry them.
  bool Recent() const;

  /// Told by a unit whenever the rows of its cells change.
  static void RowsChanged(const engine::GameObject& unit);
  /// Whether two cell lists cover the same rows (the question the index answers by row).
  static bool SameRows(const std::vector<std::shared_ptr<Grid>>& a, const std::vector<std::shared_ptr<Grid>>& b);

 private:
  std::shared_ptr<const Team> team_;
  std::vector<std::pair<float, std::vector<std::uint32_t>>> rows_;  ///< row → positions, ascending
  std::vector<std::uint32_t> unplaced_;  ///< units without a RoleMoveCo: asked about everywhere
  std::vector<std::pair<const engine::GameObject*, std::uint32_t>> byUnit_;  ///< sorted by unit
  struct UnitParts {
    KeptComponent<RoleAbCo> ab;
    KeptComponent<RoleMoveCo> move;
  };
  mutable std::vector<UnitParts> parts_;  ///< by position in the list
  std::uint64_t madeAt_;  ///< changes told before this are in rows_
  std::uint64_t serial_;  ///< marks the registry entries of listed units
  std::uint64_t registeredBefore_;  ///< registry entries from this number on came after the index
};
