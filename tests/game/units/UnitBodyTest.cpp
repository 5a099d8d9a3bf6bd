// Where a unit's body goes: settling on its row and sinking in water, and the knock-back of a hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "UnitRig.h"

using unittest::Cell;
using unittest::Conf;
using unittest::UnitRig;

// Checks where a unit stands after settling on its cell and after being hit. The settling test
// sets the cell, row offset and frame time by hand and calls ChangeRolePos once, so the height can
// be worked out exactly. The knock-back test sends a Damage through GetHurt and steps the world,
// checking bounds over several random seeds.
TEST(UnitBody, SettlesOnItsRowAndSinksInWater) {
  struct Case {
    const char* what;
    GridType ground;
    bool flying;
    bool placeGrid;
    bool settles;
    float dy;  // settled y minus the random row offset (when it applies)
    bool sunk;
  };
  const Case cases[] = {
      {"walker on grass", GridType::草地, false, false, true, 0, false},
      {"placed character on grass", GridType::草地, false, true, true, 0.05f, false},
      {"walker in water", GridType::水池, false, false, true, -0.8f, true},
      {"flyer over water", GridType::水池, true, false, false, 0, false},
  };
  for (const Case& c : cases) {
    UnitRig rig;
    auto conf = Conf(100, 0, 1);
    conf->placeGrid = c.placeGrid;
    RoleCo* u = rig.Unit("team2", 3, 1.5f, conf);
    if (c.flying) u->roleAbCo->roleAb.roleSpecialTypeList = {RoleSpecialType::飞行};
    auto cell = Cell(3, 1);
    cell->gridConf = std::make_shared<GridConf>();
    cell->gridConf->gridType = c.ground;
    u->roleMoveCo->grid = cell;
    // Fixes the random offset so the result is known.
    u->roleMoveCo->roleMoveRandomPos = -0.1f;
    engine::Time::deltaTime = 1;  // a settling step of 2 world units: arrives at once
    u->roleMoveCo->ChangeRolePos();
    // The row lies at y = 1. A walker in water ends at 1 - 0.8 - 0.1 = 0.1; a placed character
    // ignores the offset and ends at 1.05; a flyer keeps its 1.5.
    float expect = !c.settles ? 1.5f : 1 + c.dy + (c.placeGrid ? 0 : -0.1f);
    EXPECT_NEAR(u->transform().position().y, expect, 1e-5) << c.what;
    EXPECT_EQ(u->transform().Find("bottom")->gameObject().activeSelf(), !c.sunk) << c.what;
    auto mask = u->rolePlayer->GetComponent<engine::MeshRenderer>()->maskInteraction;
    EXPECT_EQ(mask, c.sunk ? engine::MaskInteraction::VisibleOutside : engine::MaskInteraction::None) << c.what;
  }
}

TEST(UnitBody, KnockBackPushesAwayFromTheAttackerLessItsWeight) {
  struct Case {
    const char* what;
    const char* tag;
    float attackerX;  // the unit stands at x = 0
    float knockBack, weight;
    float minPush, maxPush;
  };
  // The longest push is knock-back less weight, 3 - 1 = 2. Where the weight is greater, 0.5 - 1
  // must count as zero and not pull the unit back.
  const Case cases[] = {
      {"hit from the left", "team2", -1, 3, 1, 0, 2},
      {"hit from the right is never a push", "team1", 1, 3, 1, 0, 0},
      {"no knock-back", "team2", -1, 0, 0, 0, 0},
      {"weight absorbs it all", "team2", -1, 0.5f, 1, 0, 0},
  };
  for (const Case& c : cases) {
    float furthest = 0;
    for (int seed = 1; seed <= 5; ++seed) {
      engine::Random::Seed(seed);
      UnitRig rig;
      auto conf = Conf(100, 0, 0);
      conf->roleWeight = c.weight;
      RoleCo* u = rig.Unit(c.tag, 0, 0, conf);
      RoleCo* attacker = rig.Unit(c.tag == std::string("team1") ? "team2" : "team1", c.attackerX, 0, Conf(100, 0, 0));
      u->roleSkillCo->roleBody.roleMainBodyPart = u->rolePlayer;
      u->roleSkillCo->GetHurt(std::make_shared<Damage>(&attacker->gameObject(), &u->gameObject(), 1.f, c.knockBack,
                                                       DamageType::近战));
      // Runs 0.4 s, over which the hit plays out.
      for (int i = 0; i < 12; ++i) rig.world.Step(1.f / 30);
      float x = u->transform().position().x;
      EXPECT_GE(x, c.minPush) << c.what;
      EXPECT_LE(x, c.maxPush + 1e-5f) << c.what;
      furthest = std::max(furthest, x);
      // The push moves the unit itself; its drawn body must be back at its own origin.
      EXPECT_EQ(u->rolePlayer->transform().localPosition(), (engine::Vec3{0, 0, 0})) << c.what;
    }
    // The lower bound of 0 would also accept no push at all, so at least one seed must move the
    // unit.
    if (c.maxPush > 0) {
      EXPECT_GT(furthest, 0) << c.what;
    }
  }
}
