// The weapon slots of the shipped weapon carriers, one table: with an empty hand neither weapon
// slot may fire and every other slot agrees; a club in the first hand takes over the melee slot
// only, with the club's skill (the bat's claw is taken by the blade it always carries, so the club
// finds it full). The nut corporal's skin follows its hit points, half included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

constexpr float kSlotsDt = 0.02f;

struct RosterBench {
  engine::AssetStore store;
  engine::World world;
  GameMgr* game = nullptr;

  RosterBench() {
    store.Open(LANEHOLD_SOURCE_CONTENT);
    game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    game->roleGo = world.CreateObject("roleGo");
    game->tempGo = world.CreateObject("tempGo");
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
  }
  RoleCo* Spawn(const std::string& folder) {
    auto tmpl = store.Load<engine::Template>("Role/FightRole/Prefab/" + folder + "/template");
    if (!tmpl) return nullptr;
    engine::GameObject* unit = world.Instantiate(*tmpl, game->roleGo.get());
    unit->GetComponent<RoleAbCo>()->roleAbConf = store.Load<RoleAbConf>("Role/FightRole/Prefab/" + folder + "/conf");
    return unit->GetComponent<RoleCo>();
  }
};

struct CarrierCase {
  const char* folder;
  int melee, ranged, slots;
  const char* held;  ///< the piece in the hand after the club was offered
};

}  // namespace

TEST(WeaponSlots, AnEmptyHandKeepsThemQuietAndAClubTakesTheMeleeSlotOnly) {
  const char* club = "Weapon/Prefab/Club/conf";
  const CarrierCase cases[] = {{"Zombie", 1, 2, 3, club},
                               {"RiceKid", 1, 2, 3, club},
                               {"NutCorporal", 0, 1, 2, club},
                               {"LittleBat", 0, 1, 3, "Weapon/Prefab/FangDagger/conf"}};
  RosterBench bench;
  auto offered = bench.store.Load<WeaponConf>(club);
  ASSERT_TRUE(offered);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    RoleCo* role = bench.Spawn(c.folder);
    ASSERT_TRUE(role);
    bench.world.Step(kSlotsDt);
    ASSERT_EQ(int(role->roleSkillCo->skillList.size()), c.slots);
    for (int i = 0; i < c.slots; ++i)
      EXPECT_EQ(role->JudgeSpecialAim(nullptr, i), i != c.melee && i != c.ranged) << "slot " << i;

    role->roleWeaponCo->EquipWeapon(offered, RoleWeaponBodyEnum::hand1);
    bench.world.Step(kSlotsDt);
    auto held = bench.store.Load<WeaponConf>(c.held);
    ASSERT_TRUE(held);
    EXPECT_TRUE(role->JudgeSpecialAim(nullptr, c.melee));
    EXPECT_FALSE(role->JudgeSpecialAim(nullptr, c.ranged));
    EXPECT_FLOAT_EQ(role->roleSkillCo->skillList[c.melee].skillDis, held->weapon.weaponSkill.skillDis);
    EXPECT_FLOAT_EQ(role->roleSkillCo->skillList[c.melee].skillCDMax, held->weapon.weaponSkill.skillCDMax);
  }
}

TEST(WeaponSlots, TheNutCorporalCracksAtHalfItsHitPoints) {
  struct SkinCase {
    float hpShare;
    const char* skin;
  };
  const SkinCase cases[] = {{1, "s1"}, {0.51f, "s1"}, {0.5f, "s2"}, {0.1f, "s2"}, {0.75f, "s1"}};
  RosterBench bench;
  RoleCo* corporal = bench.Spawn("NutCorporal");
  ASSERT_TRUE(corporal);
  bench.world.Step(kSlotsDt);
  EXPECT_EQ(corporal->roleSkillCo->curSkin, "s1");
  auto& ab = corporal->roleAbCo->roleAb;
  for (const auto& c : cases) {
    ab.hp = c.hpShare * ab.hpMax;
    bench.world.Step(kSlotsDt);
    EXPECT_EQ(corporal->roleSkillCo->curSkin, c.skin) << c.hpShare;
  }
}
