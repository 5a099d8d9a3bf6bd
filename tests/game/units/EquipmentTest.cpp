// Equipment rules that play shows only in passing: the drawing order of a piece on its attachment
// point, the hat's wear stages, a hand weapon taking over one skill slot, the drop arc and the
// side a piece flies off to.
#include <gtest/gtest.h>

#include <memory>

#include "engine/MeshRenderer.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteRenderer.h"
#include "game/frame/records/WeaponConf.h"
#include "game/units/ConeHat.h"
#include "game/units/WeaponCo.h"
#include "UnitRig.h"

using unittest::Conf;
using unittest::UnitRig;

namespace {

// Checks equipment rules on units from UnitRig, without content files. EquipPieceConf makes a
// weapon record and WearPiece hangs a piece with it on a unit, filling the slot, the piece and the
// unit's lists. The tests then call the rule in question directly: drawing order, wear stage,
// skill takeover or drop. Only the drop test steps the world itself, by this time step, because
// flight and fade run over many frames.
constexpr float kEquipDt = 0.02f;

// Fills only what these tests need: the type decides which skill a piece may take over, and the
// cooldown and distance are the values that skill must then show.
std::shared_ptr<WeaponConf> EquipPieceConf(WeaponType type, float skillCD, float skillDis) {
  auto c = std::make_shared<WeaponConf>();
  c->weapon.weaponName = "piece";
  c->weapon.weaponType = type;
  c->weapon.weaponSkill.skillCDMax = skillCD;
  c->weapon.weaponSkill.skillDis = skillDis;
  return c;
}

/// A slot of `name` on `unit` at a new attachment point, holding a piece of `conf` whose body
/// draws with a sprite.
struct WornPiece {
  std::shared_ptr<RoleWeaponBody> slot;
  WeaponCo* piece = nullptr;
  engine::GameObject* body = nullptr;
};

// Links everything by hand: the slot knows its object, the piece knows its slot and owner, and the
// unit lists both. DropWeapon has to undo these links, so one left out here would make the drop
// checks meaningless. The wearer's skills are not touched; a test that wants them changed calls
// EquipWeaponChangeSkill afterwards.
WornPiece WearPiece(RoleCo* unit, RoleWeaponBodyEnum name, std::shared_ptr<WeaponConf> conf) {
  WornPiece w;
  auto* point = engine::GameObject::Create("point", unit->rolePlayer.get());
  auto* go = engine::GameObject::Create("piece", point);
  w.body = engine::GameObject::Create("body", go);
  w.body->AddComponent<engine::SpriteRenderer>();
  w.piece = go->AddComponent<WeaponCo>();
  w.piece->weaponConf = std::move(conf);
  // The child that carries the renderer, so the sorting order and the turn of a dropped piece are
  // read from it and not from the piece's root.
  w.piece->weapon = w.body;
  w.piece->owner = &unit->gameObject();
  w.slot = std::make_shared<RoleWeaponBody>();
  w.slot->bodyName = name;
  w.slot->bodyGo = point;
  w.slot->hasWeapon = true;
  w.slot->weaponGo = go;
  w.piece->roleWeaponBody = w.slot;
  unit->roleWeaponCo->roleWeaponBodyList.push_back(w.slot);
  unit->roleWeaponCo->roleWeaponList.emplace_back(go);
  return w;
}

// Gives skill i the cooldown 10 + i, so an overwritten slot stands out from its neighbours. The
// initial list starts with the same values; any later difference between the two lists comes from
// the call under test.
void SetNumberedSkills(RoleCo* u, int n) {
  u->roleSkillCo->skillList.assign(n, Skill{});
  for (int i = 0; i < n; ++i) u->roleSkillCo->skillList[i].skillCDMax = float(10 + i);
  u->roleSkillCo->skillListInit = u->roleSkillCo->skillList;
}

}  // namespace

TEST(EquipmentSorting, APieceDrawsInItsAttachmentPointsPlace) {
  EXPECT_EQ(RoleWeaponCo::ChangeSort(-3, 1.2f), -450);  // -600 - (-150)
  for (bool platform : {false, true}) {
    UnitRig rig;
    RoleCo* u = rig.Unit("team2", -3, 1.2f, Conf(100, 0, 0));
    if (platform) u->roleAbCo->roleAb.roleSpecialTypeList = {RoleSpecialType::平台};
    auto* head = engine::GameObject::Create("head", u->rolePlayer.get());
    head->AddComponent<engine::MeshRenderer>();
    head->AddComponent<engine::SkeletonPartsRenderer>();
    auto* bare = engine::GameObject::Create("bare", u->rolePlayer.get());  // no renderer, no piece
    WornPiece hat = WearPiece(u, RoleWeaponBodyEnum::hat, EquipPieceConf(WeaponType::防具, 0, 0));
    // An entry with nothing to draw stands first and must not disturb the others: the head still
    // gets base + 1 and the hat base + 2, which is -449 and -448 for an ordinary unit.
    u->roleWeaponCo->roleBodySortList = {bare, head, hat.slot->bodyGo};
    u->roleWeaponCo->SetBodySort();
    // The platform type puts the whole unit 90 lower, -450 - 90 = -540, and its parts keep their
    // steps above that base.
    int base = platform ? -540 : -450;
    EXPECT_EQ(u->rolePlayer->GetComponent<engine::MeshRenderer>()->sortingOrder, base) << platform;
    EXPECT_EQ(head->GetComponent<engine::MeshRenderer>()->sortingOrder, base + 1) << platform;
    EXPECT_EQ(hat.body->GetComponent<engine::SpriteRenderer>()->sortingOrder, base + 2) << platform;
  }
}

TEST(ConeHat, WearsDownByTheWearersArmour) {
  struct Case { float armor, weaponHp; const char* skin; };
  // Stages change at 70% and 30% of the hat's own points, and the boundary belongs to the more
  // worn stage: of 10, 7.01 is still "hat1" but 7 is "hat2", and 3 is "hat3". At zero or below
  // there is no skin, which is the null result.
  const Case cases[] = {
      {10, 10, "hat1"}, {7.01f, 10, "hat1"}, {7, 10, "hat2"},   {3.01f, 10, "hat2"}, {3, 10, "hat3"},
      {0.01f, 10, "hat3"}, {0, 10, nullptr}, {-1, 10, nullptr},
      {15, 10, "hat1"}, {7.5f, 10, "hat1"},  // authored armour 5 plus the hat: "hat1" down to 7
  };
  for (const Case& c : cases) {
    const char* skin = 路障帽子::SkinFor(c.armor, c.weaponHp);
    // STREQ compares the text and also accepts two null pointers as equal, so the rows without a
    // skin need no case of their own.
    EXPECT_STREQ(skin, c.skin) << c.armor << " of " << c.weaponHp;
  }
}

TEST(HandWeapon, TakesOverOnlyItsOwnSkillSlot) {
  struct Case { WeaponType type; RoleWeaponBodyEnum slot; int replaced; };
  // A replaced index of -1 matches no skill in the loops below, so such a row expects all three to
  // stay as they were.
  const Case cases[] = {
      {WeaponType::近战, RoleWeaponBodyEnum::hand1, 1},
      {WeaponType::远程, RoleWeaponBodyEnum::hand1, 2},
      {WeaponType::防具, RoleWeaponBodyEnum::hand1, -1},
      {WeaponType::近战, RoleWeaponBodyEnum::hand2, -1},  // only the first hand
      {WeaponType::近战, RoleWeaponBodyEnum::hat, -1},
  };
  for (const Case& c : cases) {
    UnitRig rig;
    RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
    SetNumberedSkills(u, 3);
    WornPiece w = WearPiece(u, c.slot, EquipPieceConf(c.type, 0.5f, 2.5f));
    // The two numbers are the skill indices for a close and a ranged weapon. A close one in the
    // first hand therefore writes index 1, giving cooldowns 10, 0.5, 12.
    u->roleWeaponCo->EquipWeaponChangeSkill(w.slot.get(), 1, 2);
    for (int i = 0; i < 3; ++i) {
      bool taken = i == c.replaced;
      EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[i].skillCDMax, taken ? 0.5f : float(10 + i)) << int(c.type) << " " << i;
      EXPECT_FLOAT_EQ(u->roleSkillCo->skillList[i].skillDis, taken ? 2.5f : 0) << int(c.type) << " " << i;
    }
    for (int i = 0; i < 3; ++i)  // a freeze's end restores the character's own cooldowns
      EXPECT_FLOAT_EQ(u->roleSkillCo->skillListInit[i].skillCDMax, float(10 + i)) << int(c.type) << " " << i;
  }
}

TEST(HandWeapon, TheHandAnswersForItsWeaponUntilItIsDropped) {
  UnitRig rig;
  RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
  EXPECT_FALSE(u->roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::近战)) << "no hand slot";
  WornPiece club = WearPiece(u, RoleWeaponBodyEnum::hand1, EquipPieceConf(WeaponType::近战, 1, 1));
  EXPECT_TRUE(u->roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::近战));
  EXPECT_FALSE(u->roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::远程));
  // This test records no hit, so the drop has no attacker to fly away from; the slot and the owner
  // must be cleared all the same.
  club.piece->DropWeapon();
  EXPECT_FALSE(u->roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::近战));
  EXPECT_FALSE(club.slot->hasWeapon);
  EXPECT_EQ(club.piece->owner, nullptr);
}

TEST(DropWeapon, TheArcRisesSevenUnitsAboveItsStart) {
  engine::Vec3 s{1, 2, 0}, e{5, 2, 0};
  EXPECT_EQ(WeaponCo::DropArc(s, e, 0), s);
  EXPECT_EQ(WeaponCo::DropArc(s, e, 1), e);
  // A quadratic curve whose control point lies 7 above the start, at (1, 9). Halfway, x = 0.25 * 1
  // + 0.5 * 1 + 0.25 * 5 = 2 and y = 0.25 * 2 + 0.5 * 9 + 0.25 * 2 = 5.5, so the path itself
  // climbs 3.5.
  engine::Vec3 mid = WeaponCo::DropArc(s, e, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 2) << "the control point stands over the start, so the arc is steepest there";
  EXPECT_FLOAT_EQ(mid.y, 2 + 3.5f);
}

TEST(DropWeapon, APieceFliesAwayFromTheLastHitThenFadesAndIsGone) {
  struct Case { float attackerX; float minX, maxX; bool turned; };
  // The wearer stands at x = 0; an attacker on its left sends the piece right, turned round.
  const Case cases[] = {{-2, 2, 5, true}, {3, -5, -2, false}};
  for (const Case& c : cases) {
    UnitRig rig;
    RoleCo* u = rig.Unit("team2", 0, 0, Conf(100, 0, 1));
    RoleCo* attacker = rig.Unit("team1", c.attackerX, 0, Conf(100, 0, 1));
    WornPiece hat = WearPiece(u, RoleWeaponBodyEnum::hat, EquipPieceConf(WeaponType::防具, 0, 0));
    // The reference turns false once the object is destroyed, so it can still be asked after the
    // fade, when the raw pointers in hat dangle.
    engine::Ref<engine::GameObject> go(&hat.piece->gameObject());
    // The drop takes its side from the attacker of the last hit, so the hit is recorded directly
    // and no damage has to be dealt.
    u->roleSkillCo->lastTimeDamage =
        std::make_shared<Damage>(&attacker->gameObject(), &u->gameObject(), 1.f, 0.f, DamageType::近战);
    hat.piece->DropWeapon();
    EXPECT_TRUE(u->roleWeaponCo->roleWeaponList.empty()) << "a drop with a side leaves the list";
    hat.piece->DropWeapon();  // a second drop changes nothing
    // 41 steps of 0.02 s make 0.82 s: the piece has landed but has hardly begun to fade, so it
    // still exists and its x is the landing point.
    for (int i = 0; i < 41; ++i) rig.world.Step(kEquipDt);  // past the 0.8 s flight
    ASSERT_TRUE(go) << c.attackerX;
    float x = go->transform().position().x;
    EXPECT_GE(x, c.minX) << c.attackerX;
    EXPECT_LE(x, c.maxX) << c.attackerX;
    EXPECT_EQ(hat.body->transform().localEulerAngles().y != 0, c.turned) << c.attackerX;
    // Another 1.04 s brings the total to 1.86 s, just past the 1.8 s of flight and fade together.
    for (int i = 0; i < 52; ++i) rig.world.Step(kEquipDt);  // and the 1 s fade
    EXPECT_FALSE(go) << c.attackerX;
  }
}
