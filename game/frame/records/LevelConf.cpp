/*
 * Ties a level and its nested records to the field names used in content, then registers the level
 * as an asset type. Each record lists its own fields and the level reaches them through its
 * members: waves hold enemy groups, which hold equipment chances. A field marked optional may be
 * missing and then keeps the member's initial value.
 */
#include "game/frame/records/LevelConf.h"

void LevelRoleWeapon::Fields(engine::FieldList<LevelRoleWeapon>& f) {
  f("weaponConf", &LevelRoleWeapon::weaponConf);
  f("weaponBody", &LevelRoleWeapon::weaponBody);
  // Left out, the chance stays 0 percent; equipment that a unit template always wears needs none.
  f("equipWeaponChance", &LevelRoleWeapon::equipWeaponChance).Optional();
}

void LevelWaveRole::Fields(engine::FieldList<LevelWaveRole>& f) {
  f("roleAb", &LevelWaveRole::roleAb);
  f("roleNum", &LevelWaveRole::roleNum);
  f("weaponList", &LevelWaveRole::weaponList).Optional();
}

void LevelWave::Fields(engine::FieldList<LevelWave>& f) {
  // Written out although it equals the position: the third wave of a level carries 2.
  f("waveId", &LevelWave::waveId);
  f("waveTime", &LevelWave::waveTime);
  f("waveRoleList", &LevelWave::waveRoleList);
}

void RoleAndGrid::Fields(engine::FieldList<RoleAndGrid>& f) {
  f("roleAbConf", &RoleAndGrid::roleAbConf);
  f("gridPosList", &RoleAndGrid::gridPosList);
}

void GridTypeAndGrid::Fields(engine::FieldList<GridTypeAndGrid>& f) {
  f("gridConf", &GridTypeAndGrid::gridConf);
  f("gridPosList", &GridTypeAndGrid::gridPosList);
}

void LevelDropCard::Fields(engine::FieldList<LevelDropCard>& f) {
  // Required, unlike a hint's: the initial 0 is a real wave, the first, so an omission would look
  // like a choice.
  f("waveId", &LevelDropCard::waveId);
  f("roleAbConf", &LevelDropCard::roleAbConf);
}

void LevelHint::Fields(engine::FieldList<LevelHint>& f) {
  // Left out, it stays -1, which shows the hint when the battle starts.
  f("waveId", &LevelHint::waveId).Optional();
  f("text", &LevelHint::text);
}

// Lists that most levels leave empty may be left out of the content.
void LevelConf::Fields(engine::FieldList<LevelConf>& f) {
  // Also the lookup key, as decimal text: level 12 is found under "12".
  f("levelId", &LevelConf::levelId);
  f("levelName", &LevelConf::levelName);
  f("levelPicture", &LevelConf::levelPicture).Optional();
  f("gameMode", &LevelConf::gameMode);
  f("disable", &LevelConf::disable).Optional();
  f("startSimRes", &LevelConf::startSimRes);
  f("simInitBuildConf", &LevelConf::simInitBuildConf).Optional();
  f("initRoleConf", &LevelConf::initRoleConf).Optional();
  f("initGridConf", &LevelConf::initGridConf).Optional();
  f("onlyCanChooseRoleList", &LevelConf::onlyCanChooseRoleList).Optional();
  f("banRoleList", &LevelConf::banRoleList).Optional();
  f("chooseRoleDisable", &LevelConf::chooseRoleDisable).Optional();
  f("mustUseRoleList", &LevelConf::mustUseRoleList).Optional();
  f("waveList", &LevelConf::waveList);
  f("unlockLevelIdList", &LevelConf::unlockLevelIdList).Optional();
  f("levelRewardCoin", &LevelConf::levelRewardCoin).Optional();
  f("levelRewardRole", &LevelConf::levelRewardRole).Optional();
  f("levelRewardSimBuild", &LevelConf::levelRewardSimBuild).Optional();
  f("levelRewardSimRole", &LevelConf::levelRewardSimRole).Optional();
  f("dropCardList", &LevelConf::dropCardList).Optional();
  f("hintList", &LevelConf::hintList).Optional();
}

LH_REGISTER_ASSET(LevelConf);
