#pragma once
/// The rules of a resource stock (a list of `SimRes`, at most one record per type). Every part of
/// the game that pays, earns or shows resources goes through these, so the stock behaves the same
/// whoever touches it.
#include <memory>
#include <optional>
#include <string>

#include "game/frame/records/SimResConf.h"
#include "game/frame/records/SimResTypeConf.h"

/// The first record of `type` in `stock`, or null when the stock has none.
SimRes* FindRes(const SimResList& stock, SimResType type);

/// Whether no type's cost exceeds its stock (equal amounts are affordable); the entries of a type
/// listed more than once count together. A type the stock does not hold counts as an amount of 0,
/// so only costs of 0 or less of it are affordable.
bool CanAfford(const SimResList& stock, const SimResList& costs);
/// The first type, in the order the costs list them, that CanAfford finds short; none when
/// every cost is covered.
std::optional<SimResType> FirstShortRes(const SimResList& stock, const SimResList& costs);

/// Lowers the stock by every cost, in list order, without clamping. Costs of a type the stock does
/// not hold are skipped.
void SpendRes(const SimResList& stock, const SimResList& costs);

/// Raises the stock of `type` by `amount`, staying finite; nothing when the stock holds no such type.
void GainRes(const SimResList& stock, SimResType type, float amount);

/// A new stock: one new record per row of the table whose type the level starts with, in the
/// table's row order, with the amount of the level's first record of that type.
SimResList BuildResList(const SimResTypeConf& table, const SimResList& startSimRes);

/// A separate copy of a stock (new records, same types and amounts, same order).
SimResList CopyResList(const SimResList& stock);

/// Moves each shown amount one frame towards the real amount at the same index: by exactly 0.1
/// while further than 0.1 away, else onto it.
void StepShownRes(const SimResList& shown, const SimResList& real);

/// An amount as the resource bar writes it: truncated towards zero, plain decimal digits.
std::string ResBarText(float amount);

/// The icon of a type: `img` of the table's first row of that type, or null.
std::shared_ptr<engine::Sprite> ResIcon(const SimResTypeConf* table, SimResType type);
