// The attachment routine on the shipped zombie and pieces: one frame after equipping, the piece's
// template hangs on the slot's attachment point, turned upright and named, and the character's
// hook gives a hand weapon its skill slot. A missing slot or a full one takes nothing.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleWeaponCo.h"
#include "game/units/WeaponCo.h"

TEST(Attachment, PiecesHangOnTheirSlotsOnceEach) {
  constexpr float kAttachDt = 0.02f;
  engine::AssetStore store;
  store.Open(LANEHOLD_SOURCE_CONTENT);
  engine::World world;
  auto* game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
  game->roleGo = world.CreateObject("roleGo");
  game->tempGo = world.CreateObject("tempGo");
  world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
  auto zombieTemplate = store.Load<engine::Template>("Role/FightRole/Prefab/Zombie/template");
  auto hat = store.Load<WeaponConf>("Weapon/Prefab/ConeHat/conf");
  auto club = store.Load<WeaponConf>("Weapon/Prefab/Club/conf");
  ASSERT_TRUE(zombieTemplate && hat && club);
  engine::GameObject* zombie = world.Instantiate(*zombieTemplate, game->roleGo.get());
  zombie->GetComponent<RoleAbCo>()->roleAbConf = store.Load<RoleAbConf>("Role/FightRole/Prefab/Zombie/conf");
  auto* role = zombie->GetComponent<RoleCo>();
  RoleWeaponCo* slots = role->roleWeaponCo.get();

  // Right after creation, before the unit's first frame, as the wave spawner does.
  slots->EquipWeapon(hat, RoleWeaponBodyEnum::hat);
  slots->EquipWeapon(hat, RoleWeaponBodyEnum::hat);     // the slot is full by then
  slots->EquipWeapon(club, RoleWeaponBodyEnum::hand2);  // the zombie has no second hand
  world.Step(kAttachDt);
  world.Step(kAttachDt);  // the piece's own first frame: the hat's armour

  ASSERT_EQ(slots->roleWeaponList.size(), 1u);
  engine::GameObject* piece = slots->roleWeaponList[0].get();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->name, "路障帽子");
  EXPECT_EQ(piece->transform().parent()->gameObject().name, "hatPoint");
  EXPECT_FLOAT_EQ(piece->transform().localEulerAngles().z, -90);
  EXPECT_NEAR(piece->transform().eulerAngles().z, 0, 1e-3) << "upright on its quarter-turned point";
  auto* co = piece->GetComponent<WeaponCo>();
  ASSERT_TRUE(co);
  EXPECT_EQ(co->owner.get(), zombie);
  ASSERT_TRUE(co->roleWeaponBody);
  EXPECT_EQ(co->roleWeaponBody->bodyName, RoleWeaponBodyEnum::hat);
  EXPECT_EQ(co->weapon->name, "body");
  EXPECT_FLOAT_EQ(role->roleAbCo->roleAb.armor, 100) << "one hat's armour";
  EXPECT_FALSE(role->JudgeSpecialAim(nullptr, 1)) << "an empty hand keeps the weapon slots quiet";

  slots->EquipWeapon(club, RoleWeaponBodyEnum::hand1);
  world.Step(kAttachDt);
  ASSERT_EQ(slots->roleWeaponList.size(), 2u);
  auto& skills = role->roleSkillCo->skillList;
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_FLOAT_EQ(skills[1].skillCDMax, club->weapon.weaponSkill.skillCDMax);
  EXPECT_FLOAT_EQ(skills[1].skillDis, club->weapon.weaponSkill.skillDis);
  EXPECT_FLOAT_EQ(role->roleSkillCo->skillListInit[1].skillCDMax, 2) << "the character's own cooldown is kept";
  EXPECT_TRUE(role->JudgeSpecialAim(nullptr, 1));
  EXPECT_FALSE(role->JudgeSpecialAim(nullptr, 2)) << "a club is no ranged weapon";
}
