#pragma once
// Settlement sessions: a content copy that starts a settlement level, a save that owns given
// buildings and worker kinds, and readers of the settlement's state in a scene dump.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// A copy of the shipped content whose fresh start plays `level` (a content path such as
/// "Level/Conf/settlement20"), with each JSON merge patch applied to its file (a content path).
std::string SettlementContent(const std::string& name, const std::string& level,
                              const std::vector<std::pair<std::string, nlohmann::json>>& patches = {});
/// A fresh data folder whose save owns these buildings and worker kinds.
std::string SettlementData(const std::string& name, const std::vector<std::string>& buildList,
                           const std::vector<std::string>& simRoleList);
/// The steps that load the battle scene, start the battle and switch to the settlement view.
std::string SettlementStart();
/// The scene objects carrying `component`, in scene order.
std::vector<nlohmann::json> ObjectsWith(const nlohmann::json& sceneDump, const std::string& component);

}  // namespace testsupport
