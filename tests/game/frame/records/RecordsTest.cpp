/*
 * Checks how game records behave when copied, cloned and dumped. Copy construction and assignment
 * give a new record its own lists, but list entries held by shared_ptr still point to the same
 * objects. engine::Instantiate goes deeper: it duplicates nested records and resource amounts,
 * while referenced assets such as sprites and role configurations stay shared. The last test pins
 * enumerator names and two numeric values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Asset.h"
#include "engine/Sprite.h"
#include "game/frame/records/AnimalConf.h"
#include "game/frame/records/Enums.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/RoleAbConf.h"
#include "game/frame/records/SimBuildConf.h"

TEST(Records, SkillCopyResetsDisableAndOwnsItsAimList) {
  Skill src;
  src.skillCDMax = 2;
  src.skillCDCur = 1.5f;
  src.skillDis = 3;
  src.skillDisable = true;
  src.skillAimDisTypeList = {SkillAimDisType::跨行, SkillAimDisType::飞行};

  // skillDisable starts again at false although src holds true, while the running cooldown of 1.5
  // is carried over. Copying is therefore not a plain field-by-field copy.
  Skill copy(src);
  EXPECT_FALSE(copy.skillDisable);
  EXPECT_EQ(copy.skillCDMax, 2);
  EXPECT_EQ(copy.skillCDCur, 1.5f);
  EXPECT_EQ(copy.skillDis, 3);
  EXPECT_EQ(copy.skillAimDisTypeList, src.skillAimDisTypeList);

  // Growing the copy to three entries must leave src at two, which shows that the two vectors are
  // separate.
  copy.skillAimDisTypeList.push_back(SkillAimDisType::is360);
  EXPECT_EQ(src.skillAimDisTypeList.size(), 2u);

  Skill assigned;
  assigned.skillDisable = true;
  assigned = src;
  EXPECT_FALSE(assigned.skillDisable);
  EXPECT_EQ(assigned.skillCDCur, 1.5f);

  // copy held three entries after the push_back above, so the moved record has three, not the two
  // of src. copy is not read again after the move.
  Skill moved(std::move(copy));
  EXPECT_FALSE(moved.skillDisable);
  EXPECT_EQ(moved.skillAimDisTypeList.size(), 3u);
}

TEST(Records, SkillCloneAndDumpKeepTheRunTimeFlag) {
  Skill src;
  src.skillDis = 3;
  src.skillDisable = true;
  engine::CloneCtx c;
  Skill clone;
  // CloneRecord keeps the flag that the copy constructor resets, so the two ways of duplicating a
  // Skill are not interchangeable.
  engine::detail::CloneRecord(clone, src, c);
  EXPECT_TRUE(clone.skillDisable) << "a clone of the asset copies every field";
  EXPECT_EQ(clone.skillDis, 3);
  engine::DumpCtx d;
  EXPECT_EQ(engine::detail::DumpRecord(src, d)["skillDisable"], true);
}

TEST(Records, SimBuildSharesAmountsButNotTheList) {
  SimResList yields{std::make_shared<SimRes>(SimResType::黄金, 50)};
  SimBuild b("小金矿", SimBuildType::金矿, nullptr, 10, true, yields);

  // The build's vector is its own, but its element is the same SimRes, so the amount changes from
  // 50 to 20 in yields too.
  b.simBuildReturnResList[0]->resNum = 20;
  EXPECT_EQ(yields[0]->resNum, 20);
  b.simBuildReturnResList.push_back(std::make_shared<SimRes>(SimResType::石头, 1));
  EXPECT_EQ(yields.size(), 1u);
  EXPECT_EQ(b.buildName, "小金矿");
  EXPECT_TRUE(b.isAsset);
}

TEST(Records, PastureSharesAnimalRecordsButNotTheList) {
  auto a = std::make_shared<SimAnimal>("羊", AnimalType{}, 60, 2, 10, 1);
  std::vector<std::shared_ptr<SimAnimal>> list{a};
  PastureSimAnimal p(nullptr, list);
  p.animalList[0]->maxAge = 5;
  EXPECT_EQ(a->maxAge, 5);
  p.animalList.push_back(std::make_shared<SimAnimal>());
  EXPECT_EQ(list.size(), 1u);

  AnimalConf conf;
  conf.simAnimal = *a;
  SimAnimal fromConf(conf);
  EXPECT_EQ(fromConf.animalName, "羊");
  EXPECT_EQ(fromConf.marryTime, 10);
  EXPECT_EQ(fromConf.animalGo, nullptr);
}

TEST(Records, CloneDeepCopiesRecordsAndSharesAssets) {
  auto img = std::make_shared<engine::Sprite>();
  auto conf = std::make_shared<RoleAbConf>();
  conf->roleName = "僵尸";
  conf->roleImg = img;
  conf->roleAbilityInit.hp = 100;
  conf->resCostList = {std::make_shared<SimRes>(SimResType::食物, 50)};
  Skill s;
  s.skillAimDisTypeList = {SkillAimDisType::地面};
  conf->skillList = {s};

  // Each change below is made on the clone and then looked for in the original: hp stays 100,
  // resNum stays 50 and the aim list keeps its one entry.
  auto clone = engine::Instantiate(conf);
  ASSERT_NE(clone, nullptr);
  clone->roleAbilityInit.hp = 10;
  clone->resCostList[0]->resNum = 1;
  clone->skillList[0].skillAimDisTypeList.clear();

  EXPECT_EQ(conf->roleAbilityInit.hp, 100);
  EXPECT_EQ(conf->resCostList[0]->resNum, 50);
  EXPECT_EQ(conf->skillList[0].skillAimDisTypeList.size(), 1u);
  EXPECT_EQ(clone->roleImg, img);
  EXPECT_EQ(clone->LookupKey(), "僵尸");
}

TEST(Records, ClonedLevelSharesItsCharactersAndCopiesItsWaves) {
  auto role = std::make_shared<RoleAbConf>();
  auto level = std::make_shared<LevelConf>();
  level->levelId = 3;
  LevelWave w;
  w.waveRoleList = {LevelWaveRole{role, 2, {}}};
  level->waveList = {w};

  auto clone = engine::Instantiate(level);
  clone->waveList[0].waveRoleList[0].roleNum = 9;
  EXPECT_EQ(level->waveList[0].waveRoleList[0].roleNum, 2);
  // The wave entry is copied, so roleNum can differ, but its roleAb still points to the same role
  // asset.
  EXPECT_EQ(clone->waveList[0].waveRoleList[0].roleAb, role);
  EXPECT_EQ(clone->LookupKey(), "3");
}

// The names are shown to the player and compared as text; a slip in one breaks content.
TEST(Records, EnumerationNamesAreTheGameVocabulary) {
  EXPECT_EQ(engine::EnumName(GameMode::Sim模拟), "Sim模拟");
  EXPECT_EQ(engine::EnumName(SimRoleType::空闲), "空闲");
  EXPECT_EQ(engine::EnumName(SimBuildType::浆果丛), "浆果丛");
  EXPECT_EQ(engine::EnumName(SkillAimDisType::is360), "is360");
  EXPECT_EQ(engine::EnumName(RoleWeaponBodyEnum::hand2), "hand2");
  EXPECT_EQ(engine::EnumName(AnimalStatus::前往交配), "前往交配");
  EXPECT_EQ(static_cast<int>(SkillAimDisType::指定方向), 6);
  EXPECT_EQ(static_cast<int>(SimResType::能量), 4);
}
