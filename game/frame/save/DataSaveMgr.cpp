/*
 * Keeps the player's record in memory and on disk in step. Start fixes the file name, recovers the
 * file, creates a first-run record if there is none, and loads the result. After that the add
 * operations change playerData and pass through Save, which hands the whole record to a
 * SaveKeeper. They belong after Start, because the save path depends on saveName.
 */
#include "game/frame/save/DataSaveMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Saturating.h"
#include "engine/Storage.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/save/SaveKeeper.h"

namespace {

// A linear search keeps the list free of duplicates and in the order of addition.
template <class T>
void AppendMissing(std::vector<T>& list, const T& v) {
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

}  // namespace

void DataSaveMgr::Awake() { RegisterInstance(Instance, this); }

void DataSaveMgr::Start() {
  // Must come first, since SavePath, and with it the keeper and the key tests below, is built from
  // saveName.
  saveName = kSaveName;
  // A missing or unreadable file gets the backup put back before the first-run test, so a damaged
  // save never crashes the game nor is overwritten with the defaults. When a good record could
  // not be put back, this session writes nothing, so that the next start can try again.
  writable_ = Keeper(kPlayerKey).Recover();
  SavePlayerData();
  LoadPlayerData();
}

// The final list holds the single id 0, so level 0 starts unlocked. CampaignChain builds its saves
// on this record too, so a change here also shifts where its walkthroughs start.
PlayerData DataSaveMgr::DefaultPlayerData() {
  return PlayerData(kPlayerKey, {"低阶史莱姆", "兔兔豌豆射手"}, {"小树木", "小浆果丛", "小金矿"}, {"稻草工人"}, 0, {0});
}

// An existing record is left alone, which lets Start call this in every scene without resetting
// progress. The defaults go into playerData before Save, so they apply in memory even when writing
// is off.
void DataSaveMgr::SavePlayerData() {
  const std::string path = SavePath();
  if (engine::SaveLib::KeyExists(path, kPlayerKey)) {
    engine::Log::Write("Player data already exists at: " + path);
    return;
  }
  playerData = DefaultPlayerData();
  engine::Log::Write("Saving player data at: " + path);
  Save();
}

void DataSaveMgr::LoadPlayerData() {
  if (!engine::SaveLib::KeyExists(SavePath(), kPlayerKey)) return;
  // If the keeper returns no record, playerData keeps its present values.
  if (auto record = Keeper(kPlayerKey).Read(SavePath(), nullptr)) playerData = *record;
}

SaveKeeper DataSaveMgr::Keeper(const std::string& key) const { return SaveKeeper(SavePath(), key, DefaultPlayerData()); }

void DataSaveMgr::Save() {
  // The test of writable_ comes first, so nothing is written in a session whose recovery failed;
  // changes then last only in memory. The key is playerName, which must equal kPlayerKey for the
  // next load to find the record.
  if (!writable_ || !Keeper(playerData.playerName).Write(playerData))
    engine::Log::Write("Could not write player data at: " + SavePath());
}

void DataSaveMgr::AddPlayerCoin(int coin) {
  playerData.coin = engine::SaturatingAdd(playerData.coin, coin);
  Save();
}

// Null entries are skipped. The whole batch costs one write, which happens even when no name was
// new.
void DataSaveMgr::AddPlayerRole(const std::vector<std::shared_ptr<RoleAbConf>>& roles) {
  for (auto& r : roles)
    if (r) AppendMissing(playerData.roleList, r->roleName);
  Save();
}

void DataSaveMgr::AddPlayerBuild(const std::vector<std::shared_ptr<SimBuildConf>>& builds) {
  for (auto& b : builds)
    if (b) AppendMissing(playerData.buildList, b->simBuild.buildName);
  Save();
}

void DataSaveMgr::AddPlayerWorker(const std::vector<std::shared_ptr<SimRoleConf>>& workers) {
  for (auto& w : workers)
    if (w) AppendMissing(playerData.simRoleList, w->simRoleAb.roleName);
  Save();
}

void DataSaveMgr::AddPlayerFinishedLevel(const std::vector<int>& ids) {
  for (int id : ids) AppendMissing(playerData.finishedLevelIdList, id);
  Save();
}

void DataSaveMgr::AddPlayerUnlockLevel(const std::vector<int>& ids) {
  for (int id : ids) AppendMissing(playerData.unlockLevelIdList, id);
  Save();
}

void DataSaveMgr::Fields(engine::FieldList<DataSaveMgr>& f) {
  f("playerData", &DataSaveMgr::playerData).Optional();
  f("saveName", &DataSaveMgr::saveName).Optional();
}

LH_REGISTER_COMPONENT(DataSaveMgr);
