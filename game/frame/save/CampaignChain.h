#pragma once
/// The campaign read straight from the level files of a content folder: the chain of unlocks from
/// level 0 and the save a player holds when a level first unlocks, so that each level's walkthrough
/// starts where a player would, whatever levels are inserted into the chain. The tests and the
/// bench both start walkthroughs from it.
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"

class CampaignChain {
 public:
  /// Reads every level file under "Level/Conf/" of `content` (files that are not a LevelConf are
  /// left out).
  explicit CampaignChain(std::string content);

  /// The levels, parsed, in file-name order.
  const std::vector<engine::Json>& levels() const { return levels_; }
  /// The level file with this levelId, or null json.
  engine::Json Level(int levelId) const;
  /// The levelIds reachable from level 0 through the unlock lists, breadth first (the order a
  /// player meets them).
  std::vector<int> Order() const;
  /// The levels of the campaign order whose gameMode is `gameMode` ("Vorn普通", "Sim模拟").
  std::vector<int> OrderOfMode(const std::string& gameMode) const;
  /// The saved record ({"player": ...}) of a player to whom `levelId` has just unlocked: the
  /// first-run record plus coins, characters, buildings and worker kinds of every level that must
  /// be won before it, those levels finished and everything they unlock unlocked.
  engine::Json SaveWhenUnlocked(int levelId) const;

  /// Writes such a record as the save file of the data folder `dataDir`; false if it could not.
  [[nodiscard]] static bool PlantSave(const std::string& dataDir, const engine::Json& save);

 private:
  bool Reaches(int from, int to) const;
  /// The named field of the asset a level refers to by path ("Role/.../conf"), else the path.
  std::string NameIn(const std::string& assetPath, const std::vector<std::string>& field) const;

  std::string content_;
  std::vector<engine::Json> levels_;
  std::map<int, engine::Json> byId_;
};
