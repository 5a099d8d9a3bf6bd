/*
 * Fills a new player record and names its fields for saving and loading.
 */
#include "game/frame/save/PlayerData.h"

#include <utility>

// The parameters share the members' names: inside the parentheses the parameter is meant.
// finishedLevelIdList is not listed, so it starts empty.
PlayerData::PlayerData(std::string playerName, const std::vector<std::string>& roleList,
                       const std::vector<std::string>& buildList, const std::vector<std::string>& simRoleList,
                       int coin, std::vector<int> unlockLevelIdList)
    : playerName(std::move(playerName)),
      roleList(roleList),
      buildList(buildList),
      simRoleList(simRoleList),
      coin(coin),
      unlockLevelIdList(std::move(unlockLevelIdList)) {}

// CampaignChain::SaveWhenUnlocked writes these same names by hand, so a field renamed or added
// here must be changed there too.
void PlayerData::Fields(engine::FieldList<PlayerData>& f) {
  f("playerName", &PlayerData::playerName);
  f("roleList", &PlayerData::roleList);
  f("buildList", &PlayerData::buildList);
  f("simRoleList", &PlayerData::simRoleList);
  f("coin", &PlayerData::coin);
  f("finishedLevelIdList", &PlayerData::finishedLevelIdList);
  f("unlockLevelIdList", &PlayerData::unlockLevelIdList);
}
