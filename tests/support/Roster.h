#pragma once
// Battles for the roster's session tests: a copy of the shipped content whose level 0 starts with
// chosen characters on chosen cells and sends one chosen first wave, and readers of the units in
// a scene dump.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// The configuration path of the character in `folder` of Role/FightRole/Prefab/.
inline std::string RoleConf(const std::string& folder) { return "Role/FightRole/Prefab/" + folder + "/conf"; }
/// The lane cell (column, row) under a unit of a scene dump, from its world position (column 0
/// at x = -9, row 0 at y = 3, cells 2 apart).
std::pair<int, int> UnitCell(const nlohmann::json& unit);

/// A copy of the shipped content: level 0 starts with `roles` (conf path → cells, the player's
/// side), its first wave is `wave` (conf path → count) at `waveTime` seconds and the rest come
/// ten minutes later; `edit` may change the copy further (it gets the content folder).
std::string RosterContent(const nlohmann::json& roles, const nlohmann::json& wave, int waveTime = 0,
                          const std::function<void(const std::string&)>& edit = {});
/// Reads a JSON file of a content folder, lets `change` edit it and writes it back.
void EditJson(const std::string& file, const std::function<void(nlohmann::json&)>& change);
/// The battle's start in level 0, then `dumps` scene dumps `every` seconds apart, of what lies under
/// GameMgr (the units, their shots and effects; the lane's scenery is left out).
std::string RosterScript(int dumps, double every, double firstWait = 0.5);
/// The units (objects with RoleAbCo) named `name` in a scene dump, in scene order.
std::vector<nlohmann::json> UnitsNamed(const nlohmann::json& scene, const std::string& name);
/// The object at `path` below a unit (its "roleRole/rolePlayer", say), or null json.
nlohmann::json PartOf(const nlohmann::json& scene, const nlohmann::json& unit, const std::string& path);
/// Projectiles still in flight (a recycled one waits far off the field).
std::vector<nlohmann::json> ShotsInFlight(const nlohmann::json& scene);

}  // namespace testsupport
