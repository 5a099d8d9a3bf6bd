/*
 * Shares slot handling among fighters by comparing the slot number with two weapon slot numbers
 * set at construction. Aim, equip and release all read those two numbers, so they agree on which
 * slots belong to the hand weapon. Of the other slots, only slot 0 does something on release.
 */
#include "game/roster/PlainFighter.h"

#include <memory>

#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"
#include "game/units/RoleWeaponCo.h"

bool PlainFighter::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  // An absent weapon slot is stored as -1 too, so without this line i = -1 would match it and ask
  // for a weapon.
  if (i == kNoSlot) return true;
  if (i == meleeWeaponSlot_) return roleWeaponCo && roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::近战);
  if (i == rangedWeaponSlot_) return roleWeaponCo && roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::远程);
  return true;
}

void PlainFighter::EquipWeapon(RoleWeaponBody* slot) {
  RoleCo::EquipWeapon(slot);
  if (roleWeaponCo) roleWeaponCo->EquipWeaponChangeSkill(slot, meleeWeaponSlot_, rangedWeaponSlot_);
}

void PlainFighter::ReleaseSkill(int i) {
  if (IsWeaponSlot(i)) {
    if (roleWeaponCo) roleWeaponCo->WeaponAttack();
  } else if (i == 0) {
    MeleeHit(0);
  }
}

engine::GameObject* PlainFighter::MeleeHit(int k) {
  if (!roleSkillCo || !roleAbCo || !roleSkillListCo) return nullptr;
  auto& ab = roleAbCo->roleAb;
  engine::GameObject* target = roleSkillCo->SkillJudgeDisReturnGo(k);
  auto hit = std::make_shared<Damage>(&gameObject(), target, ab.damage, ab.knockBack, DamageType::近战);
  roleSkillListCo->NormalAttack(hit);
  return target;
}
