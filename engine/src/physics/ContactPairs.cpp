#include "physics/ContactPairs.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The tests a pair of step colliders whose bounds overlap along x must pass to touch. Either
// order of the two gives the same answer.
bool Touching(const StepCollider& a, const StepCollider& b) {
  if (b.shape.empty || b.shape.min.y >= a.shape.max.y || a.shape.min.y >= b.shape.max.y) return false;
  if (!a.trigger && !b.trigger) return false;
  if (a.objectId == b.objectId) return false;
  return a.shape.Overlaps(b.shape);
}

bool OverlapAlongX(const ColliderShape& a, const ColliderShape& b) { return a.min.x < b.max.x && b.min.x < a.max.x; }

// Whether the sweep's pairs are those whose bounds overlap along x, whatever the order of ties:
// true when no bound is infinite or not a number and every outline that can touch is wider than
// a point. The sweep pairs each collider with the later ones that start before it ends.
bool SweepIsOrderFree(const std::vector<StepCollider>& step) {
  for (const StepCollider& s : step) {
    const ColliderShape& c = s.shape;
    if (!std::isfinite(c.min.x) || !std::isfinite(c.max.x) || !std::isfinite(c.min.y) || !std::isfinite(c.max.y))
      return false;
    if (!c.empty && !(c.min.x < c.max.x)) return false;
  }
  return true;
}

}  // namespace

void ContactPairs::Find(const std::vector<StepCollider>& step, bool plainSweep, std::vector<IndexPair>& out) {
  out.clear();
  swept_ = plainSweep || !SweepIsOrderFree(step);
  if (swept_) Sweep(step, out);
  else Grid(step, out);
}

// Along x: only colliders whose bounds overlap in x are tested further. A pair where neither
// hears is not followed: from a collider that does not hear, only the later ones that do are
// tried, in the order the plain sweep meets them.
void ContactPairs::Sweep(const std::vector<StepCollider>& step, std::vector<IndexPair>& out) {
  // Sorting the bare keys moves them exactly as sorting the colliders by the same comparison.
  keys_.clear();
  for (std::uint32_t i = 0; i < step.size(); ++i) keys_.emplace_back(step[i].shape.min.x, i);
  std::sort(keys_.begin(), keys_.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  order_.clear();
  hearing_.clear();
  for (std::size_t p = 0; p < keys_.size(); ++p) {
    order_.push_back(keys_[p].second);
    if (step[keys_[p].second].hears) hearing_.push_back(p);
  }
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const StepCollider& a = step[order_[i]];
    if (a.shape.empty) continue;
    auto tryPair = [&](std::size_t j) {
      if (Touching(a, step[order_[j]])) out.emplace_back(order_[i], order_[j]);
    };
    if (a.hears) {
      for (std::size_t j = i + 1; j < order_.size(); ++j) {
        if (step[order_[j]].shape.min.x >= a.shape.max.x) break;
        tryPair(j);
      }
    } else {
      for (auto k = std::upper_bound(hearing_.begin(), hearing_.end(), i); k != hearing_.end(); ++k) {
        if (step[order_[*k]].shape.min.x >= a.shape.max.x) break;
        tryPair(*k);
      }
    }
  }
}

// Bounds that overlap share a point, and that point's cell lies in the cell range of both (the
// cell of a coordinate never decreases as it grows, clamped at the edges included), so trying
// each collider against the hearing ones of its cells, in the first cell both cover, meets every
// pair of the sweep once. The cell size only decides the speed.
void ContactPairs::Grid(const std::vector<StepCollider>& step, std::vector<IndexPair>& out) {
  hearing_.clear();
  for (std::size_t i = 0; i < step.size(); ++i)
    if (!step[i].shape.empty && step[i].hears) hearing_.push_back(i);
  if (hearing_.empty()) return;
  // With a handful of listeners, trying each against every collider costs less than the cells.
  if (hearing_.size() <= kFewListeners) {
    // The bounds along x side by side, for the first test of every pair.
    spansX_.resize(step.size());
    for (std::size_t j = 0; j < step.size(); ++j) spansX_[j] = {step[j].shape.min.x, step[j].shape.max.x};
    for (std::size_t h : hearing_) {
      const StepCollider& a = step[h];
      const float minX = a.shape.min.x, maxX = a.shape.max.x;
      for (std::size_t j = 0; j < step.size(); ++j) {
        if (!(minX < spansX_[j].second && spansX_[j].first < maxX)) continue;  // OverlapAlongX
        const StepCollider& b = step[j];
        if (j == h || (b.hears && j < h)) continue;  // a pair of two that hear is tried from the earlier
        if (Touching(a, b)) out.emplace_back(std::uint32_t(h), std::uint32_t(j));
      }
    }
    return;
  }
  // The cells are as large as the colliders are on average.
  double width = 0, height = 0;
  std::size_t solid = 0;
  for (const StepCollider& c : step) {
    const ColliderShape& s = c.shape;
    if (s.empty) continue;
    width += double(s.max.x) - s.min.x;
    height += double(s.max.y) - s.min.y;
    ++solid;
  }
  double cellW = width / double(solid), cellH = height / double(solid);
  if (!(cellW > 0) || !std::isfinite(cellW)) cellW = 1;
  if (!(cellH > 0) || !std::isfinite(cellH)) cellH = cellW;

  big_.clear();
  small_.clear();
  double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  for (std::size_t h : hearing_) {
    const ColliderShape& s = step[h].shape;
    if (double(s.max.x) - s.min.x > 4 * cellW || double(s.max.y) - s.min.y > 4 * cellH) {
      big_.push_back(std::uint32_t(h));
      continue;
    }
    small_.push_back(std::uint32_t(h));
    left = std::min(left, double(s.min.x));
    bottom = std::min(bottom, double(s.min.y));
    right = std::max(right, double(s.max.x));
    top = std::max(top, double(s.max.y));
  }
  columns_ = rows_ = 1;
  x0_ = y0_ = 0;
  perCellX_ = perCellY_ = 1;
  if (!small_.empty()) {
    const double most = 4.0 * double(small_.size()) + 64;
    double cols = std::floor((right - left) / cellW) + 1, rows = std::floor((top - bottom) / cellH) + 1;
    if (cols * rows > most) {
      double grow = std::sqrt(cols * rows / most);
      cellW *= grow;
      cellH *= grow;
      cols = std::floor((right - left) / cellW) + 1;
      rows = std::floor((top - bottom) / cellH) + 1;
    }
    columns_ = int(std::clamp(cols, 1.0, most));
    rows_ = int(std::clamp(rows, 1.0, most));
    x0_ = left;
    y0_ = bottom;
    perCellX_ = 1 / cellW;
    perCellY_ = 1 / cellH;
  }

  // The small hearing colliders by cell, each cell's in step order.
  cellStart_.assign(std::size_t(columns_) * std::size_t(rows_) + 1, 0);
  auto eachCell = [&](const ColliderShape& s, auto&& f) {
    int cx0 = CellX(s.min.x), cx1 = CellX(s.max.x), cy0 = CellY(s.min.y), cy1 = CellY(s.max.y);
    for (int cy = cy0; cy <= cy1; ++cy)
      for (int cx = cx0; cx <= cx1; ++cx) f(std::size_t(cy) * std::size_t(columns_) + std::size_t(cx), cx, cy, cx0, cy0);
  };
  for (std::uint32_t h : small_) eachCell(step[h].shape, [&](std::size_t c, int, int, int, int) { ++cellStart_[c + 1]; });
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cells_.resize(cellStart_.back());
  fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (std::uint32_t h : small_) {
    const ColliderShape& s = step[h].shape;
    eachCell(s, [&](std::size_t c, int, int, int x0, int y0) { cells_[fill_[c]++] = Cell{h, x0, y0, s.min.x, s.max.x}; });
  }

  for (std::uint32_t i = 0; i < step.size(); ++i) {
    const StepCollider& a = step[i];
    if (a.shape.empty) continue;
    eachCell(a.shape, [&](std::size_t c, int cx, int cy, int ax0, int ay0) {
      for (std::uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
        const Cell& b = cells_[k];
        if (a.hears && b.at <= i) continue;  // a pair of two that hear is tried from the earlier
        if (!(b.minX < a.shape.max.x && a.shape.min.x < b.maxX)) continue;
        if (cx != std::max(ax0, b.x0) || cy != std::max(ay0, b.y0)) continue;
        if (Touching(a, step[b.at])) out.emplace_back(i, b.at);
      }
    });
    for (std::uint32_t b : big_) {
      if (a.hears && b <= i) continue;
      if (OverlapAlongX(a.shape, step[b].shape) && Touching(a, step[b])) out.emplace_back(i, b);
    }
  }
}

void ContactPairs::Among(const std::vector<StepCollider>& step, const std::vector<std::size_t>& subjects,
                         std::vector<IndexPair>& out) const {
  out.clear();
  if (!swept_) {
    for (std::size_t f : subjects) {
      const StepCollider& x = step[f];
      if (x.shape.empty) continue;
      for (std::size_t j = 0; j < step.size(); ++j)
        if (j != f && !step[j].shape.empty && OverlapAlongX(x.shape, step[j].shape) && Touching(x, step[j]))
          out.emplace_back(std::uint32_t(f), std::uint32_t(j));
    }
    return;
  }
  // The sweep of that step, from each subject's place in it: the earlier ones that end after it
  // starts, the later ones that start before it ends.
  std::vector<std::size_t> place(order_.size());
  for (std::size_t p = 0; p < order_.size(); ++p) place[order_[p]] = p;
  for (std::size_t f : subjects) {
    const StepCollider& x = step[f];
    if (x.shape.empty) continue;
    const std::size_t at = place[f];
    for (std::size_t p = 0; p < at; ++p) {
      const StepCollider& y = step[order_[p]];
      if (!y.shape.empty && x.shape.min.x < y.shape.max.x && Touching(y, x)) out.emplace_back(order_[p], std::uint32_t(f));
    }
    for (std::size_t p = at + 1; p < order_.size(); ++p) {
      const StepCollider& y = step[order_[p]];
      if (y.shape.min.x >= x.shape.max.x) break;
      if (Touching(x, y)) out.emplace_back(std::uint32_t(f), order_[p]);
    }
  }
}

}  // namespace engine
