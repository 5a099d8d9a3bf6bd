#pragma once
/// The rows the units of one shared team list stood in when the list was shared, so that a search
/// that keeps to the searcher's rows looks only at the units of those rows. A unit whose rows
/// changed since is looked at as well, wherever it went; every unit returned is still judged live
/// by the search, so the index only leaves out units that cannot pass the row test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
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

  /// Positions in the team list, ascending, of every unit that may share a row with `cells`; null
  /// when the index cannot tell (too many changes since it was made), and the caller searches
  /// the whole list. The positions are one of the index's own lists (one alone answering, or a
  /// union kept from an earlier question of the same rows), else `scratch`, filled here; valid
  /// until the next question.
  const std::vector<std::uint32_t>* Candidates(const std::vector<std::shared_ptr<Grid>>& cells,
                                               std::vector<std::uint32_t>& scratch) const;

  /// An object a search must judge, and its position in the list (kNotListed for an outsider).
  struct ToJudge {
    engine::GameObject* unit;
    std::uint32_t at;
  };
  static constexpr std::uint32_t kNotListed = UINT32_MAX;
  /// Every object tagged `tag` that a search of this list must judge, in no particular order and
  /// maybe more than once: the listed units that may share a row with `cells` (every listed unit
  /// when `byRow` is false), and every object holding a RoleAbCo that the index did not see in the
  /// list (of the other team, of none, or new since). Objects left out are those of another tag
  /// and listed units that cannot pass the row test.
  void UnitsToJudge(const std::vector<std::shared_ptr<Grid>>& cells, bool byRow, const std::string& tag,
                    std::vector<ToJudge>& out) const;
  /// team().teamRoleList[i].get(), read from the index's own copy of the reference, beside the
  /// other units of the list rather than through a call for each.
  engine::GameObject* UnitAt(std::uint32_t i) const {
    const Listed& l = units_[i];
    return l.life.alive() ? l.unit : nullptr;
  }
  /// GetComponent<RoleAbCo>() and GetComponent<RoleMoveCo>() of `unit`, the unit at `i` in the list,
  /// kept as KeptComponent keeps them.
  RoleAbCo* AbAt(std::uint32_t i, engine::GameObject& unit) const;
  RoleMoveCo* MoveAt(std::uint32_t i, engine::GameObject& unit) const;
  /// Asks the memory early for the placement of the unit at `i`, which a search reads a few
  /// candidates later: most candidates cost one read of their placement, each a cache miss when
  /// the loop waits for it. Reads and changes nothing.
  void Prefetch(std::uint32_t i) const {
    const char* at = reinterpret_cast<const char*>(units_[i].unit) + transformAt_;
    __builtin_prefetch(at);
    __builtin_prefetch(at + sizeof(engine::Transform) / 2);
    __builtin_prefetch(at + sizeof(engine::Transform) - 1);
  }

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
  /// The list's references as they stand (a reference to a live unit holds the unit's present
  /// life mark, and one gone stays gone). Prefetch only computes addresses from `unit`, which may
  /// be gone since.
  struct Listed {
    engine::GameObject* unit = nullptr;
    engine::LifeMark life;
  };
  std::vector<Listed> units_;
  /// The registry's entries the index did not list, as they were when it was made.
  struct Outsider {
    RoleAbCo* ab;
    /// Its object, kept when it had one: a component's object, once set, never changes, so the
    /// walk need not read the component itself.
    engine::GameObject* object;
    engine::LifeMark life;  ///< the RoleAbCo's: it leaves the registry as it dies
  };
  std::vector<Outsider> outsiders_;
  std::ptrdiff_t transformAt_ = 0;  ///< where an object keeps its Transform
  /// Positions, ascending, of the listed units whose rows changed since the index was made; the
  /// same for every search until the next change is told.
  const std::vector<std::uint32_t>& ChangedSince() const;
  mutable std::vector<std::uint32_t> changed_;
  /// Unions Candidates made, by the rows asked (one bit for each of rows_), while the change log's
  /// bounds are unionsFirst_ and unionsEnd_; replaced in turn.
  struct Union {
    bool used = false;
    std::uint64_t rows = 0;
    std::vector<std::uint32_t> units;
  };
  mutable std::array<Union, 8> unions_;
  mutable std::size_t nextUnion_ = 0;
  mutable std::uint64_t unionsFirst_ = UINT64_MAX, unionsEnd_ = UINT64_MAX;
  mutable std::uint64_t changedFirst_ = UINT64_MAX, changedEnd_ = UINT64_MAX;  ///< log bounds of changed_
  std::uint64_t madeAt_;  ///< changes told before this are in rows_
  std::uint64_t serial_;  ///< marks the registry entries of listed units
  std::uint64_t registeredBefore_;  ///< registry entries from this number on came after the index
};
