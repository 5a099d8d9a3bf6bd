#pragma once
// The shipped campaign read straight from the level files: the chain of unlocks from level 0 and the
// save a player holds when a level first unlocks, so that each walkthrough starts where a player
// would, whatever levels are inserted into the chain.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// Every level file under "Level/Conf/" of `content`, parsed.
std::vector<nlohmann::json> CampaignLevels(const std::string& content = LANEHOLD_SOURCE_CONTENT);
/// The levelIds reachable from level 0 through the unlock lists, breadth first (the order a player
/// meets them).
std::vector<int> CampaignOrder(const std::string& content = LANEHOLD_SOURCE_CONTENT);
/// The lane battles (gameMode "Vorn普通") of the campaign, in campaign order.
std::vector<int> LaneLevelIds(const std::string& content = LANEHOLD_SOURCE_CONTENT);
/// The saved record ({"player": ...}) of a player to whom `levelId` has just unlocked: the first-run
/// record plus coins, characters, buildings and worker kinds of every level that must be won before
/// it, those levels finished and everything they unlock unlocked.
nlohmann::json SaveWhenUnlocked(int levelId, const std::string& content = LANEHOLD_SOURCE_CONTENT);
/// Writes such a record as the save file of a data folder.
void PlantSave(const std::string& dataDir, const nlohmann::json& save);

}  // namespace testsupport
