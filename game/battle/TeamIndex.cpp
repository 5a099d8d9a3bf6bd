#include "game/battle/TeamIndex.h"

#include <algorithm>
#include <iterator>

#include "game/battle/Grid.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleAbRegistry.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/TeamSide.h"

namespace {

// Units whose rows changed, in the order told. The number of the first entry grows as old
// entries are dropped; an index made before it can no longer tell what changed.
struct RowChangeLog {
  std::uint64_t first = 0;
  std::vector<const engine::GameObject*> units;
  std::uint64_t end() const { return first + units.size(); }
};
thread_local RowChangeLog rowChangeLog;
thread_local std::uint64_t teamIndexSerials = 0;
constexpr std::size_t kRowChangesKept = 1u << 14;
// Each search by row looks up every change since its index was made.
constexpr std::uint64_t kRecentRowChanges = 16;

bool HasRow(const std::vector<std::shared_ptr<Grid>>& cells, float row) {
  return std::any_of(cells.begin(), cells.end(), [&](auto& c) { return c && c->gridPos.y == row; });
}

// The object `ab` belongs to, or null for one not attached yet.
engine::GameObject* TeamIndexObjectOf(const RoleAbCo& ab) { return ab.LhCheckObject() ? &ab.gameObject() : nullptr; }

}  // namespace

TeamIndex::TeamIndex(std::shared_ptr<const Team> team)
    : team_(std::move(team)),
      madeAt_(rowChangeLog.end()),
      serial_(++teamIndexSerials),
      registeredBefore_(RoleAbRegistry::NextNumber()) {
  const auto& list = team_->teamRoleList;
  auto& registry = RoleAbRegistry::Entries();
  byUnit_.reserve(list.size());
  parts_.resize(list.size());
  units_.resize(list.size());
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    engine::GameObject* unit = list[i].get();
    if (!unit) continue;  // a destroyed unit stays destroyed
    units_[i] = {unit, unit->life()};
    transformAt_ = reinterpret_cast<const char*>(&unit->transform()) - reinterpret_cast<const char*>(unit);
    byUnit_.emplace_back(unit, i);
    // Only the first: a unit's further RoleAbCo, unmarked, is judged as an outsider, which is
    // more than needed and still right.
    if (auto* ab = parts_[i].ab.Of(unit)) registry[ab->registryPlace()].listedBy = serial_;
    auto* move = parts_[i].move.Of(unit);
    if (!move) {
      unplaced_.push_back(i);
      continue;
    }
    for (auto& cell : move->gridList) {
      if (!cell) continue;
      // Rows compare as the row test does (==), so a row that equals nothing is never found.
      auto row = std::find_if(rows_.begin(), rows_.end(), [&](auto& r) { return r.first == cell->gridPos.y; });
      if (row == rows_.end()) {
        rows_.emplace_back(cell->gridPos.y, std::vector<std::uint32_t>{});
        row = rows_.end() - 1;
      }
      if (row->second.empty() || row->second.back() != i) row->second.push_back(i);
    }
  }
  std::sort(byUnit_.begin(), byUnit_.end());
  for (auto& e : registry)
    if (e.listedBy != serial_) outsiders_.push_back({e.ab, TeamIndexObjectOf(*e.ab), e.ab->life()});
}

const std::vector<std::uint32_t>& TeamIndex::ChangedSince() const {
  // The log only grows between clears, so its bounds tell whether it is what was looked up.
  if (changedFirst_ != rowChangeLog.first || changedEnd_ != rowChangeLog.end()) {
    changed_.clear();
    for (auto at = std::size_t(madeAt_ - rowChangeLog.first); at < rowChangeLog.units.size(); ++at) {
      auto range = std::equal_range(byUnit_.begin(), byUnit_.end(), std::pair(rowChangeLog.units[at], std::uint32_t(0)),
                                    [](auto& l, auto& r) { return l.first < r.first; });
      for (auto it = range.first; it != range.second; ++it) changed_.push_back(it->second);
    }
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    changedFirst_ = rowChangeLog.first;
    changedEnd_ = rowChangeLog.end();
  }
  return changed_;
}

const std::vector<std::uint32_t>* TeamIndex::Candidates(const std::vector<std::shared_ptr<Grid>>& cells,
                                                        std::vector<std::uint32_t>& scratch) const {
  if (madeAt_ < rowChangeLog.first) return nullptr;
  // Each source is ascending without repeats; their union, ascending, is the answer.
  thread_local std::vector<const std::vector<std::uint32_t>*> sources;
  sources.clear();
  // The rows asked, one bit each: each cell's row is found among rows_, whose rows differ (==).
  const bool keepable = rows_.size() <= 64;
  std::uint64_t rowMask = 0;
  if (keepable) {
    for (auto& c : cells)
      if (c)
        for (std::size_t r = 0; r < rows_.size(); ++r)
          if (rows_[r].first == c->gridPos.y) {
            rowMask |= std::uint64_t(1) << r;
            break;
          }
    for (std::size_t r = 0; r < rows_.size(); ++r)
      if (rowMask >> r & 1) sources.push_back(&rows_[r].second);
  } else {
    for (auto& [row, units] : rows_)
      if (HasRow(cells, row)) sources.push_back(&units);
  }
  if (!unplaced_.empty()) sources.push_back(&unplaced_);
  if (rowChangeLog.end() != madeAt_)
    if (auto& changed = ChangedSince(); !changed.empty()) sources.push_back(&changed);
  scratch.clear();
  if (sources.empty()) return &scratch;
  if (sources.size() == 1) return sources[0];
  // A union depends only on the rows asked and the changes told since the index was made (the
  // log's bounds): searches until the next change ask the same few unions again.
  if (keepable) {
    if (unionsFirst_ != rowChangeLog.first || unionsEnd_ != rowChangeLog.end()) {
      for (auto& u : unions_) u.used = false;
      unionsFirst_ = rowChangeLog.first;
      unionsEnd_ = rowChangeLog.end();
    }
    for (auto& u : unions_)
      if (u.used && u.rows == rowMask) return &u.units;
  }
  thread_local std::vector<std::uint32_t> merged;
  scratch = *sources[0];
  for (std::size_t k = 1; k < sources.size(); ++k) {
    merged.clear();
    std::set_union(scratch.begin(), scratch.end(), sources[k]->begin(), sources[k]->end(), std::back_inserter(merged));
    scratch.swap(merged);
  }
  if (!keepable) return &scratch;
  Union& kept = unions_[nextUnion_];
  nextUnion_ = (nextUnion_ + 1) % unions_.size();
  kept.used = true;
  kept.rows = rowMask;
  kept.units = scratch;
  return &kept.units;
}

RoleAbCo* TeamIndex::AbAt(std::uint32_t i, engine::GameObject& unit) const { return parts_[i].ab.Of(&unit); }

RoleMoveCo* TeamIndex::MoveAt(std::uint32_t i, engine::GameObject& unit) const { return parts_[i].move.Of(&unit); }

void TeamIndex::UnitsToJudge(const std::vector<std::shared_ptr<Grid>>& cells, bool byRow, const std::string& tag,
                             std::vector<ToJudge>& out) const {
  out.clear();
  thread_local std::vector<std::uint32_t> rowPicked;
  const std::vector<std::uint32_t>* picked = byRow ? Candidates(cells, rowPicked) : nullptr;
  if (picked) {
    for (std::uint32_t i : *picked)
      if (auto* unit = UnitAt(i); unit && TeamSide::IsTag(unit->tag, tag)) out.push_back({unit, i});
  } else {
    for (std::uint32_t i = 0; i < units_.size(); ++i)
      if (auto* unit = UnitAt(i); unit && TeamSide::IsTag(unit->tag, tag)) out.push_back({unit, i});
  }
  auto outsider = [&](engine::GameObject* g) {
    if (g && TeamSide::IsTag(g->tag, tag)) out.push_back({g, kNotListed});
  };
  // While nothing was registered since, the registry holds the entries it held then, less those
  // gone: the outsiders of then that still live.
  if (RoleAbRegistry::NextNumber() == registeredBefore_) {
    for (auto& o : outsiders_)
      if (o.life.alive()) outsider(o.object ? o.object : TeamIndexObjectOf(*o.ab));
    return;
  }
  // A listed unit's entry may since be marked by a later index: it is then judged twice, which
  // changes no answer.
  for (auto& e : RoleAbRegistry::Entries())
    if (e.listedBy != serial_ || e.registered >= registeredBefore_) outsider(TeamIndexObjectOf(*e.ab));
}

bool TeamIndex::Recent() const {
  return madeAt_ >= rowChangeLog.first && rowChangeLog.end() - madeAt_ <= kRecentRowChanges;
}

void TeamIndex::RowsChanged(const engine::GameObject& unit) {
  auto& log = rowChangeLog;
  if (log.units.size() >= kRowChangesKept) {
    log.first = log.end();
    log.units.clear();
  }
  log.units.push_back(&unit);
}

bool TeamIndex::SameRows(const std::vector<std::shared_ptr<Grid>>& a, const std::vector<std::shared_ptr<Grid>>& b) {
  for (auto& c : a)
    if (c && !HasRow(b, c->gridPos.y)) return false;
  for (auto& c : b)
    if (c && !HasRow(a, c->gridPos.y)) return false;
  return true;
}
