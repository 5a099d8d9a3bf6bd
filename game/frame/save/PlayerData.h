#pragma once
/// The player's progress: the one record of the save file.
#include <string>
#include <vector>

#include "engine/Types.h"

/// No list holds a value twice: the save manager's add operations skip values already present.
struct PlayerData {
  LH_RECORD(PlayerData)
  PlayerData() = default;
  /// Copies the three name lists, takes `coin` and the unlocked levels; nothing is finished yet.
  PlayerData(std::string playerName, const std::vector<std::string>& roleList,
             const std::vector<std::string>& buildList, const std::vector<std::string>& simRoleList, int coin,
             std::vector<int> unlockLevelIdList);

  std::string playerName;  ///< always "player": also the key the record is saved under
  std::vector<std::string> roleList;     ///< owned characters by roleName
  std::vector<std::string> buildList;    ///< owned buildings by buildName
  std::vector<std::string> simRoleList;  ///< owned worker kinds by roleName
  int coin = 0;
  std::vector<int> finishedLevelIdList;
  std::vector<int> unlockLevelIdList;

  static void Fields(engine::FieldList<PlayerData>& f);
};
