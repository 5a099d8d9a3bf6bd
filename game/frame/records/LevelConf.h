#pragma once
/// A level (`LevelConf`) with its waves (`LevelWave`, `LevelWaveRole`, `LevelRoleWeapon`) and its
/// starting grid (`RoleAndGrid`, `GridTypeAndGrid`).
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/GridConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"
#include "game/frame/records/SimInitBuildConf.h"
#include "game/frame/records/SimResConf.h"
#include "game/frame/records/SimRoleConf.h"
#include "game/frame/records/WeaponConf.h"

/// A chance of one piece of equipment (on a unit template: equipment always worn).
struct LevelRoleWeapon {
  LH_RECORD(LevelRoleWeapon)
  std::shared_ptr<WeaponConf> weaponConf;
  RoleWeaponBodyEnum weaponBody = RoleWeaponBodyEnum::hat;
  float equipWeaponChance = 0;  ///< percent, 0 to 100, for an enemy spawned by a wave

  static void Fields(engine::FieldList<LevelRoleWeapon>& f);
};

/// A group of identical enemies.
struct LevelWaveRole {
  LH_RECORD(LevelWaveRole)
  std::shared_ptr<RoleAbConf> roleAb;
  int roleNum = 0;
  std::vector<LevelRoleWeapon> weaponList;

  static void Fields(engine::FieldList<LevelWaveRole>& f);
};

/// One wave.
struct LevelWave {
  LH_RECORD(LevelWave)
  int waveId = 0;    ///< its position in the level's waveList, from 0
  int waveTime = 0;  ///< seconds after the battle starts
  std::vector<LevelWaveRole> waveRoleList;  ///< spawned in list order

  static void Fields(engine::FieldList<LevelWave>& f);
};

/// A character standing on given cells at the start.
struct RoleAndGrid {
  LH_RECORD(RoleAndGrid)
  std::shared_ptr<RoleAbConf> roleAbConf;
  std::vector<engine::Vec2> gridPosList;  ///< (column, row), whole numbers

  static void Fields(engine::FieldList<RoleAndGrid>& f);
};

/// A cell type applied to given cells.
struct GridTypeAndGrid {
  LH_RECORD(GridTypeAndGrid)
  std::shared_ptr<GridConf> gridConf;
  std::vector<engine::Vec2> gridPosList;  ///< (column, row)

  static void Fields(engine::FieldList<GridTypeAndGrid>& f);
};

/// A drop card that a level hands out when one of its waves starts.
struct LevelDropCard {
  LH_RECORD(LevelDropCard)
  int waveId = 0;  ///< the wave whose start hands it out
  std::shared_ptr<RoleAbConf> roleAbConf;

  static void Fields(engine::FieldList<LevelDropCard>& f);
};

/// A hint shown on the battle screen until it is clicked away.
struct LevelHint {
  LH_RECORD(LevelHint)
  int waveId = -1;  ///< shown when this wave starts; -1: when the battle starts
  std::string text;

  static void Fields(engine::FieldList<LevelHint>& f);
};

/// One level; found by `levelId`.
class LevelConf : public engine::Asset {
  LH_ASSET(LevelConf)
 public:
  int levelId = 0;
  std::string levelName;
  std::string levelPicture;  ///< the picture its cards show, by name; empty: the one named after the level
  GameMode gameMode = GameMode::Vorn普通;
  bool disable = false;  ///< no card on the level-selection screen
  SimResList startSimRes;
  std::shared_ptr<SimInitBuildConf> simInitBuildConf;  ///< may be absent
  std::vector<RoleAndGrid> initRoleConf;
  std::vector<GridTypeAndGrid> initGridConf;
  std::vector<std::shared_ptr<RoleAbConf>> onlyCanChooseRoleList;
  std::vector<std::shared_ptr<RoleAbConf>> banRoleList;
  bool chooseRoleDisable = false;
  std::vector<std::shared_ptr<RoleAbConf>> mustUseRoleList;
  std::vector<LevelWave> waveList;  ///< in ascending waveTime; waveId equals the position
  std::vector<int> unlockLevelIdList;
  int levelRewardCoin = 0;
  std::vector<std::shared_ptr<RoleAbConf>> levelRewardRole;
  std::vector<std::shared_ptr<SimBuildConf>> levelRewardSimBuild;
  std::vector<std::shared_ptr<SimRoleConf>> levelRewardSimRole;
  std::vector<LevelDropCard> dropCardList;  ///< in any order
  std::vector<LevelHint> hintList;          ///< in any order

  std::string LookupKey() const override { return std::to_string(levelId); }
  static void Fields(engine::FieldList<LevelConf>& f);
};
