// Rules of the unit core that play rarely shows plainly: armour before hit points, status merging
// and the freeze factors, the target filter with its tie-break, skill priority and drawing order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/Time.h"
#include "UnitRig.h"

using unittest::Cell;
using unittest::Conf;
using unittest::UnitRig;

namespace {

// No attacker stands behind the hit, and `aim` may be null, which the dead-unit test relies on.
std::shared_ptr<Damage> Hit(engine::GameObject* aim, float amount, RoleStatusList statuses = {}) {
  return std::make_shared<Damage>(nullptr, aim, amount, 0.f, DamageType::近战, statuses);
}

// Each call makes a new object, so a test can tell an authored status from the copy a unit keeps.
std::shared_ptr<RoleStatus> Status(RoleStatusType t, float time, float num) {
  return std::make_shared<RoleStatus>(t, time, num);
}

}  // namespace

TEST(UnitStats, ArmourIsSpentBeforeHitPoints) {
  // The last two figures are what remains after a single hit on a unit with 100 hit points.
  struct Case { float armor, damage, armorAfter, hpAfter; };
  const Case cases[] = {
      {5, 8, 0, 97},   // the excess goes through
      {5, 5, 0, 100},  // exactly absorbed
      {5, 3, 2, 100},
      {0, 4, 0, 96},
      {5, -2, 7, 100},  // a negative hit raises armour...
      {0, -2, 0, 102},  // ...or hit points, unclamped
  };
  for (const Case& c : cases) {
    // Armour and hit points carry over from hit to hit, so each case needs a unit of its own.
    UnitRig rig;
    RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, c.armor, 1));
    // Armour 5 hit for 8 drops to 0, and the 3 left over take the hit points from 100 to 97.
    // Armour 5 hit for -2 rises to 7 and leaves the hit points alone, while with no armour the
    // same hit lifts them to 102, above the maximum of 100.
    u->roleSkillCo->GetHurt(Hit(&u->gameObject(), c.damage));
    EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.armor, c.armorAfter) << c.armor << " armour hit for " << c.damage;
    EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.hp, c.hpAfter) << c.armor << " armour hit for " << c.damage;
  }
}

TEST(UnitStats, HitOnADeadUnitDoesNothing) {
  UnitRig rig;
  RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
  u->roleAbCo->isDead = true;
  // A living unit would drop to 70 here; the dead flag has to stop the hit before any figure
  // changes.
  u->roleSkillCo->CauseDamage(Hit(&u->gameObject(), 30));
  // A hit whose aim is null must be ignored as well, without touching the unit that handles it.
  u->roleSkillCo->CauseDamage(Hit(nullptr, 30));
  EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.hp, 100);
  // Neither hit may even be recorded as the last one received.
  EXPECT_EQ(u->roleSkillCo->lastTimeDamage, nullptr);
}

TEST(UnitStatus, FreezeSlowsByStrengthAndStretchesCooldowns) {
  // The figures fit a slowdown of 1 - strength / 10 that never goes below 0, and a cooldown factor
  // equal to the strength held between 1 and 3. Strength 2 gives 0.8 and 2; strength 12 gives 0
  // and 3.
  struct Case { float strength, slow, cooldownFactor; };
  const Case cases[] = {{0.5f, 0.95f, 1}, {2, 0.8f, 2}, {12, 0, 3}};
  for (const Case& c : cases) {
    UnitRig rig;
    auto conf = Conf(100, 0, 2);
    Skill s;
    s.skillCDMax = 1.5f;
    // The skill has to be in the configuration before `Unit` runs, because that call builds the
    // unit's stats from it.
    conf->skillList = {s};
    RoleCo* u = rig.Unit("team2", 0, 0, conf);
    u->roleAbCo->FreezeStatus(c.strength);
    EXPECT_NEAR(u->anim->speed, c.slow, 1e-6) << "strength " << c.strength;
    // The base speed is 2, so strength 0.5 leaves 1.9, and strength 12 stops the unit.
    EXPECT_NEAR(u->roleAbCo->roleAb.speed, 2 * c.slow, 1e-6) << "strength " << c.strength;
    EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[0].skillCDMax, 1.5f * c.cooldownFactor) << "strength " << c.strength;
    auto* mr = u->rolePlayer->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(mr->properties.GetColor("_FillColor"), (engine::Color{0, 0, 1, 1}));
    // After strength 12 the speed is 0, and no scaling of 0 gives 2 again, so cancelling must go
    // back to the unfrozen figures. The cooldown likewise returns from 4.5 to 1.5.
    u->roleAbCo->CancelFreezeStatus();
    EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[0].skillCDMax, 1.5f);
    EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.speed, 2);
    EXPECT_FLOAT_EQ(mr->properties.GetFloat("_FillPhase", -1), 0);
  }
}

TEST(UnitStatus, HitsMergeIntoOneStatusPerKind) {
  UnitRig rig;
  RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
  // Kept in a variable so that its strength and identity can be checked once the hits have merged.
  auto source = Status(RoleStatusType::冰冻, 5, 1);
  // A hit for 0 still delivers its statuses, which keeps damage out of this test.
  u->roleSkillCo->GetHurt(Hit(&u->gameObject(), 0, {source}));
  // Same kind again: the time becomes the larger of 5 and 3, the strength 1 + 2 = 3.
  u->roleSkillCo->GetHurt(Hit(&u->gameObject(), 0, {Status(RoleStatusType::冰冻, 3, 2)}));
  // Another kind gets an entry of its own, behind the first.
  u->roleSkillCo->GetHurt(Hit(&u->gameObject(), 0, {Status(RoleStatusType::魅惑, 1, 0)}));
  auto& list = u->roleAbCo->roleStatusList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->roleStatusType, RoleStatusType::冰冻);
  EXPECT_FLOAT_EQ(list[0]->statusTime, 5);  // the longer time stays
  EXPECT_FLOAT_EQ(list[0]->statusNum, 3);   // strengths add up
  EXPECT_EQ(list[1]->roleStatusType, RoleStatusType::魅惑);
  // The hit carried copies: the authored status is untouched.
  EXPECT_FLOAT_EQ(source->statusNum, 1);
  EXPECT_NE(list[0].get(), source.get());
}

TEST(UnitStatus, ButterAndFreezeTogetherThenRunningOut) {
  UnitRig rig;
  RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 2));
  auto& list = u->roleAbCo->roleStatusList;
  // Order matters: the first entry stops the unit, then the freeze multiplies a speed of 0 by 0.8
  // and sets the animation to 0.8.
  list = {Status(RoleStatusType::黄油, 0.15f, 0), Status(RoleStatusType::冰冻, 0.15f, 2)};
  // No world step runs in this test, so the frame time is set by hand. Two ticks of 0.1 take 0.15
  // to 0.05 and then to -0.05.
  engine::Time::deltaTime = 0.1f;
  u->roleAbCo->JudgeStatus();
  EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.speed, 0);  // freeze leaves a stopped unit stopped
  EXPECT_NEAR(u->anim->speed, 0.8f, 1e-6);        // the later status sets the animation
  u->roleAbCo->JudgeStatus();                      // both run out in the same frame
  // Two neighbouring entries expire in one pass, so removing the first must not make the loop skip
  // the second.
  EXPECT_TRUE(list.empty());
  EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.speed, 2);
  EXPECT_FLOAT_EQ(u->anim->speed, 1);
}

TEST(UnitStatus, UnknownKindTicksButStays) {
  UnitRig rig;
  RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
  // The cast gives a kind that has no handling of its own. One tick takes its time from 0.05 to
  // -0.05, yet the entry must stay in the list.
  u->roleAbCo->roleStatusList = {Status(static_cast<RoleStatusType>(7), 0.05f, 0)};
  engine::Time::deltaTime = 0.1f;
  u->roleAbCo->JudgeStatus();
  ASSERT_EQ(u->roleAbCo->roleStatusList.size(), 1u);
  EXPECT_LT(u->roleAbCo->roleStatusList[0]->statusTime, 0);
}

TEST(UnitTargeting, FilterDecidesWhoCanBeTargeted) {
  struct Case {
    const char* what;
    float targetX;
    int targetRow;
    std::vector<RoleSpecialType> types;
    bool rider;  // a platform carrying a unit
    std::vector<SkillAimDisType> flags;
    bool found;
  };
  // The searcher is of team1 at x 0 and looks toward +x, so 3 is ahead and -2 behind. The flag
  // is360 lifts only the rule of direction: it admits a foe at the same x but not an invisible
  // one. A platform is barred only while it carries a unit and the platform flag is absent.
  const Case cases[] = {
      {"ahead in the row", 3, 0, {}, false, {}, true},
      {"same x is not ahead", 0, 0, {}, false, {}, false},
      {"same x with is360", 0, 0, {}, false, {SkillAimDisType::is360}, true},
      {"behind", -2, 0, {}, false, {}, false},
      {"other row", 3, 1, {}, false, {}, false},
      {"other row when crossing rows", 3, 1, {}, false, {SkillAimDisType::跨行}, true},
      {"flying", 3, 0, {RoleSpecialType::飞行}, false, {}, false},
      {"flying with the flag", 3, 0, {RoleSpecialType::飞行}, false, {SkillAimDisType::飞行}, true},
      {"ground", 3, 0, {RoleSpecialType::地面}, false, {}, false},
      {"invisible", 3, 0, {RoleSpecialType::隐身}, false, {SkillAimDisType::is360}, false},
      {"empty platform", 3, 0, {RoleSpecialType::平台}, false, {}, true},
      {"platform with a rider", 3, 0, {RoleSpecialType::平台}, true, {}, false},
      {"platform with a rider, flag set", 3, 0, {RoleSpecialType::平台}, true, {SkillAimDisType::平台}, true},
  };
  for (const Case& c : cases) {
    UnitRig rig;
    // Both units get a cell, since one without cells is passed over whatever the filter says.
    RoleCo* self = rig.Unit("team1", 0, 0, Conf(100, 0, 0), Cell(0, 0));
    RoleCo* target = rig.Unit("team2", c.targetX, float(c.targetRow), Conf(100, 0, 0), Cell(int(c.targetX), c.targetRow));
    target->roleAbCo->roleAb.roleSpecialTypeList = c.types;
    // The rider is created in every case but linked only where asked, and it never joins the team
    // that is searched.
    RoleCo* rider = rig.Unit("team1", 9, 9, Conf(100, 0, 0));
    if (c.rider) target->roleAbCo->roleOnPlane = &rider->gameObject();
    auto foes = std::make_shared<Team>();
    // The target is the only foe, so a non-null result can only be the target.
    foes->teamRoleList = {&target->gameObject()};
    self->roleMoveCo->enemyTeam = foes;
    engine::GameObject* aim = self->roleSkillCo->SkillAimFind(c.flags, -1);
    EXPECT_EQ(aim != nullptr, c.found) << c.what;
  }
}

TEST(UnitTargeting, NearestWinsAndTiesKeepTheEarlierUnit) {
  UnitRig rig;
  RoleCo* self = rig.Unit("team2", 5, 0, Conf(100, 0, 0), Cell(5, 0));
  // The searcher at x 5 is of team2 and looks toward -x. This foe is 4 away and the two tied ones
  // are 2 away.
  RoleCo* far = rig.Unit("team1", 1, 0, Conf(100, 0, 0), Cell(1, 0));
  RoleCo* tieA = rig.Unit("team1", 3, 0, Conf(100, 0, 0), Cell(3, 0));
  RoleCo* tieB = rig.Unit("team1", 3, 0, Conf(100, 0, 0), Cell(3, 0));
  RoleCo* dead = rig.Unit("team1", 4, 0, Conf(100, 0, 0), Cell(4, 0));
  // At 0.5 away this is the nearest of all, and the dead unit at 1 comes next, so a search that
  // failed to skip either would return it.
  RoleCo* noCells = rig.Unit("team1", 4.5f, 0, Conf(100, 0, 0));
  dead->roleAbCo->isDead = true;
  auto foes = std::make_shared<Team>();
  self->roleMoveCo->enemyTeam = foes;
  auto& team = foes->teamRoleList;
  // `tieB` was created after `tieA` but is listed before it, which shows that list order settles a
  // tie and not the order of creation.
  team = {&far->gameObject(), &tieB->gameObject(), &tieA->gameObject(), &dead->gameObject(), &noCells->gameObject()};
  EXPECT_EQ(self->roleSkillCo->SkillAimFind(std::vector<SkillAimDisType>{}, -1), &tieB->gameObject());
  team = {&tieA->gameObject(), &tieB->gameObject()};
  EXPECT_EQ(self->roleSkillCo->SkillAimFind(std::vector<SkillAimDisType>{}, -1), &tieA->gameObject());
  // The radius search keeps list order and names only "friend" or "enemy".
  auto near = self->roleMoveCo->FindNearestAim(engine::Vec3{5, 0, 0}, "enemy", 3, {});
  // The radius is 3, and both foes are 2 away.
  EXPECT_EQ(near, (std::vector<engine::GameObject*>{&tieA->gameObject(), &tieB->gameObject()}));
  EXPECT_TRUE(self->roleMoveCo->FindNearestAim(engine::Vec3{5, 0, 0}, "enemies", 3, {}).empty());
}

TEST(UnitSkills, HigherReadySlotStartsFirstAndBlocksTheOther) {
  UnitRig rig;
  auto conf = Conf(100, 0, 0);
  Skill s;
  // A cooldown counts up, and a slot is ready once the current value reaches the maximum, so both
  // slots can start at once.
  s.skillCDMax = 1;
  s.skillCDCur = 1;
  // With this flag a skill starts without a target, so the test sets up no foes.
  s.skillAimDisTypeList = {SkillAimDisType::无视目标};
  conf->skillList = {s, s};
  RoleCo* u = rig.Unit("team1", 0, 0, conf);
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->SetDefaultState("idle");
  ctl->SetStates({{"idle", 1, true, {}}, {"fight1", 1, false, {}}, {"fight2", 1, false, {}}});
  u->anim->runtimeAnimatorController = ctl;
  engine::Time::deltaTime = 0.1f;
  u->roleSkillCo->SkillCDCal();
  // Slot index 1 plays "fight2": the state's number is the index plus one.
  EXPECT_EQ(u->anim->state(), "fight2");
  EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[1].skillCDCur, 0);
  // The slot that lost keeps counting past its maximum, 1 + 0.1 = 1.1, and so stays ready for a
  // later pass.
  EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[0].skillCDCur, 1.1f);
  EXPECT_TRUE(u->roleSkillCo->isInvokeSkilling);
  EXPECT_TRUE(u->roleSkillCo->ChargeSkillingReturnBool());
  u->anim->stateTime = 0.99f;  // the last 1 % already counts as free
  EXPECT_FALSE(u->roleSkillCo->ChargeSkillingReturnBool());
}

TEST(UnitSorting, BodyDrawsInLaneOrderWithPlatformsBehind) {
  struct Case { float x, y; int order; };
  // -trunc(500 y) - trunc(50 x), truncating toward zero on both sides of the origin.
  const Case cases[] = {{0, 0, 0}, {1.5f, 2.25f, -1200}, {-1.5f, -2.25f, 1200}, {0.019f, 0.0019f, 0}, {2, -0.5f, 150}};
  // For (1.5, 2.25) the terms are 1125 and 75, giving -1200. For (0.019, 0.0019) both products are
  // 0.95 and each truncates to 0; adding them before truncating would give 1.9 and a wrong order
  // of -1.
  for (const Case& c : cases) EXPECT_EQ(RoleWeaponCo::ChangeSort(c.x, c.y), c.order) << c.x << ", " << c.y;
  // The x of 7 has no effect, and 500.5 truncates to 500.
  EXPECT_EQ(RoleWeaponCo::ChangeSortOnlyY(7, 1.001f), -500);

  UnitRig rig;
  RoleCo* u = rig.Unit("team1", 1, 1, Conf(100, 0, 0));
  auto* arm = engine::GameObject::Create("arm", u->rolePlayer.get());
  arm->AddComponent<engine::MeshRenderer>();
  arm->AddComponent<engine::SkeletonPartsRenderer>();
  u->roleWeaponCo->roleBodySortList = {arm};
  u->roleAbCo->roleAb.roleSpecialTypeList = {RoleSpecialType::平台};
  u->roleWeaponCo->SetBodySort();
  // At (1, 1) the body's order is -500 - 50 = -550, and being a platform puts it 90 further back.
  EXPECT_EQ(u->rolePlayer->GetComponent<engine::MeshRenderer>()->sortingOrder, -550 - 90);
  // A listed body part takes the same final order as the body, platform shift included.
  EXPECT_EQ(arm->GetComponent<engine::MeshRenderer>()->sortingOrder, -640);
}

// The slots of one skill pass that share a filter share one search; a slot with another filter, or
// the next pass, searches afresh. An enemy facing −x has one foe ahead (2 away) and one behind
// (1 away, found only by is360); every slot reaches 1.5.
TEST(UnitSkills, SlotsSearchByTheirOwnFilter) {
  using Flags = std::vector<SkillAimDisType>;
  // `started` names the animator state expected after one pass; "idle" means that no slot started.
  struct Case { std::vector<Flags> slots; std::string started; };
  const Flags ahead{}, around{SkillAimDisType::is360};
  // Slots are tried from the last to the first. With {ahead, around, ahead} the third slot finds
  // the foe 2 away, out of reach, the second finds the one 1 away and starts "fight2". Reusing the
  // third slot's result for the second would leave the unit idle.
  const Case cases[] = {
      {{ahead, ahead}, "idle"},
      {{ahead, around, ahead}, "fight2"},
      {{around, ahead, ahead}, "fight1"},
      {{ahead, ahead, around}, "fight3"},
  };
  for (const Case& c : cases) {
    UnitRig rig;
    auto conf = Conf(100, 0, 0);
    for (const Flags& flags : c.slots) {
      Skill s;
      s.skillCDMax = 1;
      s.skillCDCur = 1;
      // The reach lies between the two distances, 1 and 2, so which foe the search returns decides
      // whether the slot starts.
      s.skillDis = 1.5f;
      s.skillAimDisTypeList = flags;
      conf->skillList.push_back(s);
    }
    RoleCo* self = rig.Unit("team2", 5, 0, conf, Cell(5, 0));
    RoleCo* front = rig.Unit("team1", 3, 0, Conf(100, 0, 0), Cell(3, 0));
    RoleCo* back = rig.Unit("team1", 6, 0, Conf(100, 0, 0), Cell(6, 0));
    auto foes = std::make_shared<Team>();
    foes->teamRoleList = {&front->gameObject(), &back->gameObject()};
    self->roleMoveCo->enemyTeam = foes;
    auto ctl = std::make_shared<engine::AnimatorController>();
    ctl->SetDefaultState("idle");
    ctl->SetStates({{"idle", 1, true, {}}, {"fight1", 1, false, {}}, {"fight2", 1, false, {}}, {"fight3", 1, false, {}}});
    self->anim->runtimeAnimatorController = ctl;
    // A zero-length update puts the animator in its default state without any time passing.
    self->anim->Update(0);
    engine::Time::deltaTime = 0.1f;
    self->roleSkillCo->SkillCDCal();
    EXPECT_EQ(self->anim->state(), c.started) << c.started;
    // Only the case whose slots all look ahead goes on; the others already have a skill running.
    if (c.started != "idle") continue;
    // Nothing was in reach; the foe ahead steps in and the next pass finds it.
    front->transform().SetPosition({4, 0, 0});
    // The foe is now 1 away, inside the reach of 1.5, though its cell still says column 3. A
    // target kept from the earlier pass would be harmless, but a kept distance of 2 would hold
    // both slots back.
    self->roleSkillCo->SkillCDCal();
    EXPECT_EQ(self->anim->state(), "fight2");
  }
}

// Busy is a skilling state's name with less than 99 % of it played, followed through the changes
// of state and of time.
TEST(UnitSkills, BusyFollowsTheAnimatorState) {
  // The rows run in order on one unit, so an answer remembered from one row would show up as wrong
  // in a later one.
  struct Step { const char* state; float time; bool busy; };
  // Only the name and the time count: "fight4" is busy although the controller below has no such
  // state, and "fight3x" is not, so a matching prefix is not enough.
  const Step steps[] = {
      {"idle", 0, false},   {"fight1", 0, true},  {"fight1", 0.5f, true}, {"fight1", 0.99f, false},
      {"run", 0.1f, false}, {"born", 0.1f, true}, {"fight4", 0, true},    {"fight3x", 0, false},
      {"", 0, false},       {"fight1", 0.2f, true},
  };
  UnitRig rig;
  RoleCo* u = rig.Unit("team1", 0, 0, Conf(100, 0, 0));
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->SetDefaultState("idle");
  ctl->SetStates({{"idle", 1, true, {}}, {"fight1", 1, false, {}}, {"run", 1, true, {}}, {"born", 1, false, {}}});
  u->anim->runtimeAnimatorController = ctl;
  for (const Step& s : steps) {
    u->anim->SetState(s.state);
    // Written after the state, so that the row's time stands whatever entering a state does to it.
    u->anim->stateTime = s.time;
    EXPECT_EQ(u->roleSkillCo->ChargeSkillingReturnBool(), s.busy) << s.state << " " << s.time;
  }
}
