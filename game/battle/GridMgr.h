#pragma once
/// The lane grid: builds one `Grid` per cell on its first frame and answers position queries.
/// Runs after the wave spawner, whose first frame makes the running level available.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/battle/Grid.h"
#include "game/frame/records/GridConf.h"

class GridMgr : public engine::Component {
  LH_COMPONENT(GridMgr)
 public:
  static inline engine::Ref<GridMgr> instance;

  std::vector<std::shared_ptr<GridConf>> gridConfList;  ///< the two default types, chess-board
  engine::Ref<engine::GameObject> GridGo;  ///< rows as children, cells (with GridCo) under them
  int gridRowNum = 0;
  std::vector<std::shared_ptr<Grid>> firstColumnGridList;
  std::vector<std::shared_ptr<Grid>> lastColumnGridList;  ///< enemies spawn here
  std::vector<engine::Ref<engine::GameObject>> gridRowList;
  std::vector<std::shared_ptr<Grid>> GridList;  ///< row by row, column by column

  void Awake() override;
  void Start() override;

  /// Builds the grid from the scene and the running level.
  void GetGrid();
  /// The first cell within 1 unit of `pos` on both axes (z ignored), or null.
  std::shared_ptr<Grid> GetGridByPos(engine::Vec3 pos) const;
  /// GetGridByPos as the entry of GridList itself (an empty pointer for none), for callers that
  /// ask every frame and need no copy.
  const std::shared_ptr<Grid>& GridRefByPos(engine::Vec3 pos) const;
  /// The cell at (column x, row y), or null.
  std::shared_ptr<Grid> GetGridByGridPos(float x, float y) const;
  /// The cells of one row, in GridList order.
  std::vector<std::shared_ptr<Grid>> GetGridByRow(int row) const;
  /// Whether some cell of `list2` shares a row with some cell of `list1` (false if either is empty).
  static bool ISGridSameRow(const std::vector<std::shared_ptr<Grid>>& list1,
                            const std::vector<std::shared_ptr<Grid>>& list2);
  /// The smallest row distance between the two sets; the largest float if either is empty.
  static float GetGridListRowDis(const std::vector<std::shared_ptr<Grid>>& list1,
                                 const std::vector<std::shared_ptr<Grid>>& list2);
  /// The smallest column distance between the two sets; the largest float if either is empty.
  static float GetGridListColumnDis(const std::vector<std::shared_ptr<Grid>>& list1,
                                    const std::vector<std::shared_ptr<Grid>>& list2);

  static void Fields(engine::FieldList<GridMgr>& f);

 private:
  // Indexes into GridList, built with it, so that the lookups units make every frame cost the
  // same on any size of grid.
  void IndexCells();
  /// Cells by the unit square holding their position (floor x, floor y), as a table over the
  /// squares the cells span: the cells of square s are squareCells_[squareStart_[s] ..
  /// squareStart_[s + 1]). Cells spread too far for a table are found by byUnitSquare_ instead.
  std::int64_t squareX0_ = 0, squareY0_ = 0, squareWidth_ = 0, squareHeight_ = 0;
  std::vector<std::size_t> squareStart_, squareCells_;
  /// With the table: the cells of the nine squares around each square (one square more on every
  /// side of the table), in GridList order, so that the first one near enough is the answer. The
  /// cells around square s are nearCells_[nearStart_[s] .. nearStart_[s + 1]), s counted from
  /// (squareX0_ - 1, squareY0_ - 1) over rows of squareWidth_ + 2.
  std::vector<std::uint32_t> nearStart_, nearCells_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> byUnitSquare_;  ///< floor(x), floor(y) of pos
  std::unordered_map<std::int64_t, std::size_t> byGridPos_;                   ///< column, row
  std::unordered_map<int, std::vector<std::size_t>> byRow_;
};
