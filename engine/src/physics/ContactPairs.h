#pragma once
// Which colliders of one physics step touch: the pairs that become trigger contacts.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"

namespace engine {

/// A collider as one physics step saw it.
struct StepCollider {
  std::uint64_t id;        ///< the collider's instance id
  std::uint64_t objectId;  ///< its object's
  Collider2D* collider;    ///< valid only during the step that took it
  ColliderShape shape;
  bool trigger;
  bool hears;  ///< its object may hold a component that hears contacts
  std::uint64_t outlineMade;  ///< which outline of the collider `shape` is (Collider2D::outlinesMade_)
};

/// Finds the touching pairs of a step's colliders. The plain way sorts them along x and sweeps;
/// when every outline has bounds that are finite and wider than a point, the sweep's answer does
/// not depend on how ties of the sort fall, and a grid of the colliders that hear (or, for a
/// handful of them, trying each against every collider) gives the same pairs without sorting
/// everything.
class ContactPairs {
 public:
  using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

  /// Every touching pair of `step` (positions in it) where at least one side hears, each once,
  /// in no particular order. Remembers how it looked, for Among.
  void Find(const std::vector<StepCollider>& step, bool plainSweep, std::vector<IndexPair>& out);
  /// The pairs the last Find (given that same `step`) met with the colliders at `subjects`,
  /// whether they hear or not, by the same tests; a pair of two subjects comes twice.
  void Among(const std::vector<StepCollider>& step, const std::vector<std::size_t>& subjects,
             std::vector<IndexPair>& out) const;

 private:
  struct Cell {
    std::uint32_t at;      // position in the step
    std::int32_t x0, y0;   // the first cell it lies in, so that a pair is tried in one cell only
    float minX, maxX;
  };
  static constexpr std::size_t kFewListeners = 8;
  void Sweep(const std::vector<StepCollider>& step, std::vector<IndexPair>& out);
  void Grid(const std::vector<StepCollider>& step, std::vector<IndexPair>& out);
  int CellX(float x) const {
    double v = (double(x) - x0_) * perCellX_;
    if (!(v >= 0)) return 0;
    return v >= columns_ ? columns_ - 1 : int(v);
  }
  int CellY(float y) const {
    double v = (double(y) - y0_) * perCellY_;
    if (!(v >= 0)) return 0;
    return v >= rows_ ? rows_ - 1 : int(v);
  }

  bool swept_ = false;                // the last Find sorted and swept
  std::vector<std::uint32_t> order_;  // then: its sweep order
  std::vector<std::pair<float, std::uint32_t>> keys_;
  std::vector<std::size_t> hearing_;
  std::vector<std::pair<float, float>> spansX_;  // a handful of listeners: each collider's min and max x
  // The grid of the last Find: the colliders that hear, by the cells their bounds cover.
  double x0_ = 0, y0_ = 0, perCellX_ = 1, perCellY_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::uint32_t> cellStart_, fill_;
  std::vector<Cell> cells_;
  std::vector<std::uint32_t> small_;  // the hearing colliders in cells
  std::vector<std::uint32_t> big_;    // those too large for cells, tried against every collider
};

}  // namespace engine
