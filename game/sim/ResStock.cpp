/*
 * Holds the arithmetic on resource lists as free functions without state of their own: a payer
 * asks CanAfford, then SpendRes lowers the matching records in place. Lists arrive as const
 * references, yet amounts still change through them, because const covers the list of shared
 * pointers and not the records they point to. FindRes carries the lookups, skipping null entries
 * and giving null for a type that is not held.
 */
#include "game/sim/ResStock.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/NumberText.h"
#include "engine/Saturating.h"

SimRes* FindRes(const SimResList& stock, SimResType type) {
  for (auto& r : stock)
    if (r && r->simResType == type) return r.get();
  return nullptr;
}

// With 50 wood in stock and two costs of 30 wood, the totals hold one entry of 60, and 60 > 50
// reports wood, although each entry alone would pass.
std::optional<SimResType> FirstShortRes(const SimResList& stock, const SimResList& costs) {
  // A type listed twice is judged by its total: entry by entry, the spend could overdraw it.
  std::vector<std::pair<SimResType, float>> totals;
  for (auto& c : costs) {
    if (!c) continue;
    auto it = std::find_if(totals.begin(), totals.end(), [&](auto& t) { return t.first == c->simResType; });
    if (it == totals.end()) totals.emplace_back(c->simResType, c->resNum);
    else it->second += c->resNum;
  }
  for (auto& [type, total] : totals) {
    const SimRes* have = FindRes(stock, type);
    if (total > (have ? have->resNum : 0.f)) return type;
  }
  return std::nullopt;
}

bool CanAfford(const SimResList& stock, const SimResList& costs) { return !FirstShortRes(stock, costs); }

void SpendRes(const SimResList& stock, const SimResList& costs) {
  for (auto& c : costs)
    if (c)
      if (SimRes* have = FindRes(stock, c->simResType)) have->resNum -= c->resNum;
}

void GainRes(const SimResList& stock, SimResType type, float amount) {
  if (SimRes* have = FindRes(stock, type)) have->resNum = engine::SaturatingAdd(have->resNum, amount);
}

SimResList BuildResList(const SimResTypeConf& table, const SimResList& startSimRes) {
  SimResList out;
  for (auto& row : table.simResTypeList) {
    if (FindRes(out, row.resType)) continue;  // a table listing a type twice still gives one record
    // A table type the level does not start with gets no record at all, so a later GainRes of it
    // changes nothing.
    if (const SimRes* start = FindRes(startSimRes, row.resType))
      out.push_back(std::make_shared<SimRes>(row.resType, start->resNum));
  }
  return out;
}

SimResList CopyResList(const SimResList& stock) {
  SimResList out;
  // A null entry becomes a default record instead of being dropped, which keeps the copy index for
  // index with its source.
  for (auto& r : stock) out.push_back(std::make_shared<SimRes>(r ? *r : SimRes{}));
  return out;
}

void StepShownRes(const SimResList& shown, const SimResList& real) {
  for (std::size_t i = 0; i < shown.size() && i < real.size(); ++i) {
    float& d = shown[i]->resNum;
    float r = real[i]->resNum;
    if (d == r) continue;
    // From 5 towards 5.25 the shown amount goes 5.1, 5.2, then lands on 5.25. Without the final
    // snap it would swing around the target by 0.1 for good.
    if (std::fabs(d - r) > 0.1f)
      d += d < r ? 0.1f : -0.1f;
    else
      d = r;
  }
}

// The range test is negated so that NaN, which fails every comparison, also takes the float path
// and never reaches the cast. Otherwise 12.9 gives 12 and -3.7 gives -3.
std::string ResBarText(float amount) {
  // Past 2^63 the cast would be undefined; such an amount is shown in float form.
  if (!(std::fabs(amount) < 0x1p63f)) return engine::NumberText(amount);
  return engine::NumberText(static_cast<long long>(std::trunc(double(amount))));
}

std::shared_ptr<engine::Sprite> ResIcon(const SimResTypeConf* table, SimResType type) {
  if (!table) return nullptr;
  for (auto& row : table->simResTypeList)
    if (row.resType == type) return row.img;
  return nullptr;
}
