#pragma once
/// The arithmetic of a building's footprint: an anchor cell plus offsets, on a grid whose cells
/// are `kSimCellSpacing` world units apart (column along +x, row along +y).
#include <vector>

#include "engine/Math.h"

inline constexpr float kSimCellSpacing = 2;

/// The cell coordinates a footprint covers: the anchor first, then anchor + each offset, in order.
std::vector<engine::Vec2> FootprintCells(engine::Vec2 anchor, const std::vector<engine::Vec2>& offsets);

/// From the anchor's world position to the footprint's centre: spacing · S / (n + 1) per axis,
/// where S is the sum of the n offsets (the anchor counts as the offset (0, 0)).
engine::Vec2 FootprintCentre(const std::vector<engine::Vec2>& offsets, float spacing = kSimCellSpacing);
