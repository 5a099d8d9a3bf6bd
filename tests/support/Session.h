#pragma once
// Runs the real `lanehold` binary on a script and collects what it prints.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

struct SessionResult {
  int exitCode = -1;
  std::vector<std::string> lines;  ///< stdout, one entry per line
  std::string err;                 ///< stderr
  /// The dumps of one kind ("scene", "save", ...), parsed, in order.
  std::vector<nlohmann::json> Dumps(const std::string& kind) const;
};

/// `lanehold run SCRIPT --data-dir DATA [extra...]`; SCRIPT is a path or, when it starts with
/// '[', the script text itself (written to a temporary file).
SessionResult RunSession(const std::string& script, const std::string& dataDir,
                         const std::vector<std::string>& extra = {});
/// `lanehold ARGS...` with any arguments.
SessionResult RunLanehold(const std::vector<std::string>& args);

/// A fresh empty folder under the build's temporary area.
std::string TempDir(const std::string& name);
/// Path of a script in tests/scripts.
/// A fresh copy of the shipped content in a temporary folder, listed afresh (no content index), so
/// a test may change, add or remove files; returns the folder.
std::string ShippedContentCopy(const std::string& name);
/// Such a copy with the first `from` in file `rel` replaced by `to` (an empty `from` removes the
/// file); empty when the text or the file is not there, so a test notices content that moved on.
std::string ShippedContentWith(const std::string& rel, const std::string& from, const std::string& to);
std::string ScriptPath(const std::string& name);

/// The first object in a scene dump with this path, or null json.
nlohmann::json FindObject(const nlohmann::json& sceneDump, const std::string& path);
/// Whether an active object with this path is in the scene dump.
bool Shown(const nlohmann::json& sceneDump, const std::string& path);
/// The first object in the dump that carries a component of this type, or null json.
nlohmann::json FirstWith(const nlohmann::json& sceneDump, const std::string& type);
/// The stock of one resource type ("食物", ...) the scene's ResMgr holds, or -1 without it.
float ResStock(const nlohmann::json& sceneDump, const std::string& simResType);
/// The fields of the first component of that type in the scene (managers are single); null if none.
nlohmann::json Mgr(const nlohmann::json& sceneDump, const std::string& type);
/// The RoleCardCo fields of the bar card for `roleName`; null if none.
nlohmann::json BarCard(const nlohmann::json& sceneDump, const std::string& roleName);
/// The player's food ("食物") in stock.
inline float Food(const nlohmann::json& sceneDump) { return ResStock(sceneDump, "食物"); }
/// The player's record in a save dump.
nlohmann::json PlayerRecord(const nlohmann::json& saveDump);

}  // namespace testsupport
