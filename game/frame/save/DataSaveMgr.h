#pragma once
/// The save manager: creates the player's record with first-run defaults, reads it fresh on the
/// first frame of every scene that holds the manager, and writes it back after every change.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/frame/save/PlayerData.h"

class SaveKeeper;

class DataSaveMgr : public engine::Component {
  LH_COMPONENT(DataSaveMgr)
 public:
  /// The manager of the running scene (set on creation; null once it is gone).
  static inline engine::Ref<DataSaveMgr> Instance;

  static constexpr const char* kSaveFolder = "Game/Player/";
  static constexpr const char* kSaveName = "Player_0.1.4.qsv";
  static constexpr const char* kPlayerKey = "player";

  PlayerData playerData;
  std::string saveName;  ///< set on the first frame

  void Awake() override;
  void Start() override;

  /// Writes the first-run record when the file holds none.
  void SavePlayerData();
  /// Loads the record when the file holds one; otherwise leaves `playerData` as it is.
  void LoadPlayerData();
  /// Adds `coin` (a reward); the total stops at the int limits rather than wrapping.
  void AddPlayerCoin(int coin);
  void AddPlayerRole(const std::vector<std::shared_ptr<RoleAbConf>>& roles);
  void AddPlayerBuild(const std::vector<std::shared_ptr<SimBuildConf>>& builds);
  void AddPlayerWorker(const std::vector<std::shared_ptr<SimRoleConf>>& workers);
  void AddPlayerFinishedLevel(const std::vector<int>& ids);
  void AddPlayerUnlockLevel(const std::vector<int>& ids);

  /// The save file below the storage root: "Game/Player/" + saveName.
  std::string SavePath() const { return std::string(kSaveFolder) + saveName; }
  /// The first-run record.
  static PlayerData DefaultPlayerData();

  static void Fields(engine::FieldList<DataSaveMgr>& f);

 private:
  /// Writes the whole record under its playerName.
  void Save();
  SaveKeeper Keeper(const std::string& key) const;
  bool writable_ = true;  ///< false when a good record on disk could not be put back
};
