#pragma once
/// Calling a character by name, for the summoners: the template comes from the catalogue, the
/// called unit joins the caller's own team.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class RoleCo;
struct Grid;

namespace summon {

/// The caller's team name (its tag until its team has been read once).
std::string TeamOf(const RoleCo& caller);
/// Calls `roleName` into `grid` (nothing without a cell or a template).
engine::GameObject* CallInto(RoleCo& caller, const std::string& roleName, const std::shared_ptr<Grid>& grid);
/// Calls `roleName` at the world point `pos` (nothing without a template).
engine::GameObject* CallAt(RoleCo& caller, const std::string& roleName, engine::Vec3 pos);
/// The cell the caller's first cell has at offset (dx, dy) in columns and rows, or none.
std::shared_ptr<Grid> CellBeside(const RoleCo& caller, int dx, int dy);

}  // namespace summon
