#pragma once
// The shipped campaign for tests: the game's own reading of the chain (CampaignChain) over the
// source tree's content.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/save/CampaignChain.h"

namespace testsupport {

/// The chain of the source tree's content, read once.
const CampaignChain& ShippedCampaign();
/// Every level file under "Level/Conf/", parsed.
inline const std::vector<nlohmann::json>& CampaignLevels() { return ShippedCampaign().levels(); }
/// The levelIds reachable from level 0, in the order a player meets them.
inline std::vector<int> CampaignOrder() { return ShippedCampaign().Order(); }
/// The lane battles (gameMode "Vorn普通") of the campaign, in campaign order.
inline std::vector<int> LaneLevelIds() { return ShippedCampaign().OrderOfMode("Vorn普通"); }
/// The saved record of a player to whom `levelId` has just unlocked.
inline nlohmann::json SaveWhenUnlocked(int levelId) { return ShippedCampaign().SaveWhenUnlocked(levelId); }
/// Writes such a record as the save file of a data folder (a failed write stops the test run).
void PlantSave(const std::string& dataDir, const nlohmann::json& save);

}  // namespace testsupport
