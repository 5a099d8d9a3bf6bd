// Rules of the support characters that play rarely shows: the exact hit-point edges of the skins,
// and hits that must divert nobody (no damage, a dead attacker).
#include <gtest/gtest.h>

#include <memory>

#include "game/roster/Garlic.h"
#include "game/roster/NutGeneral.h"
#include "game/units/Damage.h"
#include "game/units/UnitRig.h"

namespace support_rules {

TEST(SupportRules, SkinsFollowTheHitPointsBothWays) {
  struct Case {
    float hp;
    const char* garlic;
    const char* general;
  } cases[] = {
      // Out of 100, in play order: hurt step by step, then healed back.
      {100, "s1", "s1"}, {70, "s1", "s1"}, {69, "s2", "s1"}, {51, "s2", "s1"}, {50, "s2", "s2"},
      {30, "s2", "s2"},  {29, "s3", "s2"}, {1, "s3", "s2"},  {75, "s1", "s1"},
  };
  unittest::UnitRig rig;
  RoleCo* garlic = rig.Unit<蒜泥儿>("team1", 0, 0, unittest::Conf(100, 0, 0));
  RoleCo* general = rig.Unit<坚果上将>("team1", 2, 0, unittest::Conf(100, 0, 0));
  for (auto& c : cases) {
    for (RoleCo* r : {garlic, general}) {
      r->roleAbCo->roleAb.hp = c.hp;
      r->Update();
    }
    EXPECT_EQ(garlic->roleSkillCo->curSkin, c.garlic) << "hp " << c.hp;
    EXPECT_EQ(general->roleSkillCo->curSkin, c.general) << "hp " << c.hp;
  }
}

TEST(SupportRules, GarlicDivertsOnlyLivingAttackersThatDidDamage) {
  unittest::UnitRig rig;
  RoleCo* garlic = rig.Unit<蒜泥儿>("team1", 0, 0, unittest::Conf(100, 0, 0));
  RoleCo* biter = rig.Unit("team2", 1, 0, unittest::Conf(100, 0, 1));
  auto hit = [&](float amount) {
    garlic->GetHurtVoid(std::make_shared<Damage>(&biter->gameObject(), &garlic->gameObject(), amount, 0, DamageType::近战));
  };
  hit(0);
  EXPECT_FALSE(biter->roleMoveCo->forceMoving) << "a hit of 0";
  biter->roleAbCo->isDead = true;
  hit(10);
  EXPECT_FALSE(biter->roleMoveCo->forceMoving) << "a dead attacker";
  biter->roleAbCo->isDead = false;
  hit(10);
  EXPECT_TRUE(biter->roleMoveCo->forceMoving) << "a living attacker off the grid is only flagged";
}

}  // namespace support_rules
