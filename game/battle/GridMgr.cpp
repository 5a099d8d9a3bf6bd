/*
 * Turns the scene's rows and cells into a flat list of `Grid` records, then answers which cell
 * lies at a world position, at a column and row, or in a row. GetGrid fills the lists and ends
 * with IndexCells, whose tables store positions in GridList, so a change to GridList needs the
 * tables built again. Position queries read a precomputed neighbourhood table, or a hash map when
 * the cells lie too far apart for one. The comparisons of two cell sets are static and use none of
 * this state.
 */
#include "game/battle/GridMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/battle/EnemyMgr.h"
#include "game/battle/GridCo.h"
#include "game/frame/GameMgr.h"
#include "game/frame/SingleInstance.h"

namespace {
// Compares the squared distance, so two coordinates count as equal when they are less than about
// 0.00001 apart.
bool SameCoord(engine::Vec2 a, engine::Vec2 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

// Cells stand at finite, moderate positions; anything else is no cell's.
constexpr double kFarthest = 1e9;

// Puts `a` in the upper 32 bits and adds `b`. A negative `b` borrows from `a`, as in Key(1, -1) =
// 4294967295, yet keys stay distinct while `b` fits a signed 32-bit number, which the kFarthest
// bound ensures for values from Whole.
std::int64_t Key(std::int64_t a, std::int64_t b) { return a * 4294967296LL + b; }

// The most unit squares the table of cells by square may span.
constexpr std::int64_t kMostTableSquares = 1 << 16;

// Rounds down rather than toward zero, so -0.5 falls in square -1 and the squares beside zero are
// as wide as the rest. The range test comes first because converting NaN or a huge double to an
// integer is undefined.
std::optional<std::int64_t> Whole(double v) {
  if (!std::isfinite(v) || std::fabs(v) > kFarthest) return std::nullopt;
  return static_cast<std::int64_t>(std::floor(v));
}

template <class Metric>
float SmallestDistance(const std::vector<std::shared_ptr<Grid>>& a, const std::vector<std::shared_ptr<Grid>>& b,
                       Metric metric) {
  // This start value survives when no pair has two non-null cells, so lists holding only null
  // pointers give the same result as empty ones.
  float best = std::numeric_limits<float>::max();
  for (auto& g1 : a)
    for (auto& g2 : b)
      if (g1 && g2) best = std::min(best, std::fabs(metric(*g1) - metric(*g2)));
  return best;
}
}  // namespace

void GridMgr::Awake() { RegisterInstance(instance, this); }

void GridMgr::Start() { GetGrid(); }

void GridMgr::GetGrid() {
  gridRowList.clear();
  GridList.clear();
  firstColumnGridList.clear();
  lastColumnGridList.clear();
  if (!LH_CHECK(GridGo, "GridGo is not set")) return;
  for (auto& row : GridGo->children()) gridRowList.emplace_back(row.get());
  gridRowNum = static_cast<int>(gridRowList.size());

  GameMgr* game = GameMgr::instance.get();
  bool sim = game && game->gameMode == GameMode::Sim模拟;
  std::shared_ptr<LevelConf> level = EnemyMgr::Instance ? EnemyMgr::Instance->levelConf : nullptr;

  for (int i = 0; i < gridRowNum; ++i) {
    engine::GameObject* row = gridRowList[i].get();
    if (!row) continue;
    // A skipped row still uses up its `i`, so the other rows keep their numbers: with row 0 left
    // out, the first record is still "1_0".
    if (sim && std::any_of(game->MoreGrid.begin(), game->MoreGrid.end(),
                           [&](const engine::Ref<engine::GameObject>& g) { return g.get() == row; }))
      continue;
    int columns = static_cast<int>(row->children().size());
    for (int j = 0; j < columns; ++j) {
      engine::GameObject* cell = row->children()[j].get();
      auto* co = cell->GetComponent<GridCo>();
      engine::Vec2 coord{float(j), float(i)};
      std::shared_ptr<GridConf> conf;
      // The type comes from the first level entry that lists this cell, then from the type
      // authored on the cell, then from the default pattern. With two defaults, row 1, column 2
      // gives 3 % 2 = 1, the second type; the last modulo keeps the index valid when there is only
      // one.
      if (level)
        for (auto& entry : level->initGridConf)
          if (std::any_of(entry.gridPosList.begin(), entry.gridPosList.end(),
                          [&](engine::Vec2 p) { return SameCoord(p, coord); })) {
            conf = entry.gridConf;
            break;
          }
      if (!conf && co && co->grid && co->grid->gridConf) conf = co->grid->gridConf;
      if (!conf && !gridConfList.empty()) conf = gridConfList[(i + j) % 2 % gridConfList.size()];
      auto grid = std::make_shared<Grid>(std::to_string(i) + "_" + std::to_string(j), cell,
                                         cell->transform().position(), coord, conf, false,
                                         std::vector<engine::Ref<engine::GameObject>>{},
                                         std::vector<engine::Ref<engine::GameObject>>{});
      if (co) {
        // The authored record is replaced only after its type was read above, and before Init,
        // which dresses the cell by its type.
        co->grid = grid;
        co->Init();
      }
      GridList.push_back(grid);
      // In a row of one cell, that cell goes into both the first and the last column list.
      if (j == 0) firstColumnGridList.push_back(grid);
      if (j == columns - 1) lastColumnGridList.push_back(grid);
    }
  }
  IndexCells();
}

void GridMgr::IndexCells() {
  byUnitSquare_.clear();
  byGridPos_.clear();
  byRow_.clear();
  squareStart_.clear();
  squareCells_.clear();
  nearStart_.clear();
  nearCells_.clear();
  squareWidth_ = squareHeight_ = 0;
  // These bounds stay empty until a cell with a usable position turns up, so no made-up starting
  // value can widen the span.
  std::optional<std::int64_t> x0, y0, x1, y1;
  for (std::size_t i = 0; i < GridList.size(); ++i) {
    const Grid& g = *GridList[i];
    auto x = Whole(g.pos.x), y = Whole(g.pos.y);
    if (x && y) {
      // The map is filled in any case, because the span that decides between map and table is
      // known only after this loop.
      byUnitSquare_[Key(*x, *y)].push_back(i);
      x0 = std::min(x0.value_or(*x), *x), x1 = std::max(x1.value_or(*x), *x);
      y0 = std::min(y0.value_or(*y), *y), y1 = std::max(y1.value_or(*y), *y);
    }
    byGridPos_.emplace(Key(std::int64_t(g.gridPos.x), std::int64_t(g.gridPos.y)), i);
    byRow_[int(g.gridPos.y)].push_back(i);
  }
  // Returning here leaves squareWidth_ at 0, which GridRefByPos takes as the sign to use the map.
  // Two cells 1000 apart on both axes are enough: 1001 * 1001 squares is far past 65536.
  if (!x0 || (*x1 - *x0 + 1) * (*y1 - *y0 + 1) > kMostTableSquares) return;
  squareX0_ = *x0, squareY0_ = *y0;
  squareWidth_ = *x1 - *x0 + 1, squareHeight_ = *y1 - *y0 + 1;
  // A counting sort: each count goes one slot late, so the running sum turns counts into start
  // offsets. Squares holding 2, 0 and 1 cells give 0, 2, 2, 3, and the extra last slot closes the
  // final square.
  squareStart_.assign(std::size_t(squareWidth_ * squareHeight_) + 1, 0);
  auto squareOf = [&](const Grid& g) -> std::optional<std::size_t> {
    auto x = Whole(g.pos.x), y = Whole(g.pos.y);
    if (!x || !y) return std::nullopt;
    return std::size_t((*y - squareY0_) * squareWidth_ + (*x - squareX0_));
  };
  for (auto& g : GridList)
    if (auto s = squareOf(*g)) ++squareStart_[*s + 1];
  for (std::size_t s = 1; s < squareStart_.size(); ++s) squareStart_[s] += squareStart_[s - 1];
  squareCells_.resize(squareStart_.back());
  // Holds the next free slot of each square, as squareStart_ itself must stay unchanged. Walking
  // GridList in order keeps the cells of a square in ascending order.
  std::vector<std::size_t> filled(squareStart_.begin(), squareStart_.end() - 1);
  for (std::size_t i = 0; i < GridList.size(); ++i)
    if (auto s = squareOf(*GridList[i])) squareCells_[filled[*s]++] = i;
  byUnitSquare_.clear();
  const std::int64_t nearWidth = squareWidth_ + 2, nearHeight = squareHeight_ + 2;
  // The extra ring is needed because a point outside the span can still be near a cell: x = -0.7
  // lies in square -1 but only 0.9 from a cell at 0.2.
  nearStart_.assign(std::size_t(nearWidth * nearHeight) + 1, 0);
  std::vector<std::uint32_t> around;
  for (std::int64_t ny = 0; ny < nearHeight; ++ny)
    for (std::int64_t nx = 0; nx < nearWidth; ++nx) {
      around.clear();
      for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          // Column 0 and row 0 of this table are the ring, so 1 is subtracted to get back to the
          // squares of the cell table.
          std::int64_t sx = nx - 1 + dx, sy = ny - 1 + dy;
          if (sx < 0 || sx >= squareWidth_ || sy < 0 || sy >= squareHeight_) continue;
          auto sq = std::size_t(sy * squareWidth_ + sx);
          for (std::size_t k = squareStart_[sq]; k < squareStart_[sq + 1]; ++k)
            around.push_back(std::uint32_t(squareCells_[k]));
        }
      // The nine squares are gathered one after another, which mixes the indexes; without the sort
      // the first hit in a lookup might not be the earliest cell.
      std::sort(around.begin(), around.end());
      nearCells_.insert(nearCells_.end(), around.begin(), around.end());
      // The end of this square is also the start of the next, which holds only while the loops
      // visit squares in numbering order, x inside y.
      nearStart_[std::size_t(ny * nearWidth + nx) + 1] = std::uint32_t(nearCells_.size());
    }
}

std::shared_ptr<Grid> GridMgr::GetGridByPos(engine::Vec3 pos) const { return GridRefByPos(pos); }

const std::shared_ptr<Grid>& GridMgr::GridRefByPos(engine::Vec3 pos) const {
  // Static, because the function returns a reference and the empty pointer must outlive the call.
  static const std::shared_ptr<Grid> kNoCell;
  // A cell within 1 of pos on both axes lies in one of the nine unit squares around it; the
  // earliest in GridList wins, as a scan would find it.
  auto x = Whole(pos.x), y = Whole(pos.y);
  if (!x || !y) return kNoCell;
  if (squareWidth_ > 0) {
    // The cells around the square in GridList order: the first near enough is the earliest.
    std::int64_t nx = *x - squareX0_ + 1, ny = *y - squareY0_ + 1;
    // Beyond the ring, every cell is more than 1 away on some axis, so there is nothing to scan.
    if (nx < 0 || nx >= squareWidth_ + 2 || ny < 0 || ny >= squareHeight_ + 2) return kNoCell;
    auto s = std::size_t(ny * (squareWidth_ + 2) + nx);
    for (std::uint32_t k = nearStart_[s]; k < nearStart_[s + 1]; ++k) {
      const std::shared_ptr<Grid>& cell = GridList[nearCells_[k]];
      if (std::fabs(pos.x - cell->pos.x) <= 1 && std::fabs(pos.y - cell->pos.y) <= 1) return cell;
    }
    return kNoCell;
  }
  // The list size stands for "none yet". The map hands out squares in no GridList order, so the
  // smallest index has to be kept instead of the first hit.
  std::size_t best = GridList.size();
  auto consider = [&](std::size_t i) {
    const Grid& g = *GridList[i];
    if (i < best && std::fabs(pos.x - g.pos.x) <= 1 && std::fabs(pos.y - g.pos.y) <= 1) best = i;
  };
  for (std::int64_t dx = -1; dx <= 1; ++dx)
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      auto it = byUnitSquare_.find(Key(*x + dx, *y + dy));
      if (it == byUnitSquare_.end()) continue;
      for (std::size_t i : it->second) consider(i);
    }
  return best < GridList.size() ? GridList[best] : kNoCell;
}

std::shared_ptr<Grid> GridMgr::GetGridByGridPos(float x, float y) const {
  // Rounding only picks the candidate; SameCoord then rejects coordinates between cells. (2.3, 1)
  // finds cell (2, 1) but is 0.3 away from it, so the result is null.
  auto column = Whole(double(x) + 0.5), row = Whole(double(y) + 0.5);  // the nearest whole cell
  if (!column || !row) return nullptr;
  auto it = byGridPos_.find(Key(*column, *row));
  if (it == byGridPos_.end() || !SameCoord(GridList[it->second]->gridPos, {x, y})) return nullptr;
  return GridList[it->second];
}

std::vector<std::shared_ptr<Grid>> GridMgr::GetGridByRow(int row) const {
  std::vector<std::shared_ptr<Grid>> out;
  if (auto it = byRow_.find(row); it != byRow_.end())
    for (std::size_t i : it->second) out.push_back(GridList[i]);
  return out;
}

bool GridMgr::ISGridSameRow(const std::vector<std::shared_ptr<Grid>>& list1,
                            const std::vector<std::shared_ptr<Grid>>& list2) {
  // Exact float comparison is enough here, since GetGrid stores whole row numbers.
  for (auto& a : list1)
    for (auto& b : list2)
      if (a && b && a->gridPos.y == b->gridPos.y) return true;
  return false;
}

float GridMgr::GetGridListRowDis(const std::vector<std::shared_ptr<Grid>>& list1,
                                 const std::vector<std::shared_ptr<Grid>>& list2) {
  return SmallestDistance(list1, list2, [](const Grid& g) { return g.gridPos.y; });
}

float GridMgr::GetGridListColumnDis(const std::vector<std::shared_ptr<Grid>>& list1,
                                    const std::vector<std::shared_ptr<Grid>>& list2) {
  return SmallestDistance(list1, list2, [](const Grid& g) { return g.gridPos.x; });
}

void GridMgr::Fields(engine::FieldList<GridMgr>& f) {
  // The two entries without Optional are inputs of GetGrid; it rebuilds the others itself.
  f("gridConfList", &GridMgr::gridConfList);
  f("GridGo", &GridMgr::GridGo);
  f("gridRowNum", &GridMgr::gridRowNum).Optional();
  f("firstColumnGridList", &GridMgr::firstColumnGridList).Optional();
  f("lastColumnGridList", &GridMgr::lastColumnGridList).Optional();
  f("gridRowList", &GridMgr::gridRowList).Optional();
  f("GridList", &GridMgr::GridList).Optional();
}

// After the wave spawner (-100), which makes the running level available on its first frame.
LH_REGISTER_COMPONENT(GridMgr, -90);
