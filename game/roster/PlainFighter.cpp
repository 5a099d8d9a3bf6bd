#include "game/roster/PlainFighter.h"

#include <memory>

#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"
#include "game/units/RoleWeaponCo.h"

bool PlainFighter::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (i == kMeleeWeaponSlot) return roleWeaponCo && roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::近战);
  if (i == kRangedWeaponSlot) return roleWeaponCo && roleWeaponCo->JudgeSpecialAimWeapon(WeaponType::远程);
  return true;
}

void PlainFighter::EquipWeapon(RoleWeaponBody* slot) {
  RoleCo::EquipWeapon(slot);
  if (roleWeaponCo) roleWeaponCo->EquipWeaponChangeSkill(slot, kMeleeWeaponSlot, kRangedWeaponSlot);
}

void PlainFighter::ReleaseSkill(int i) {
  if (i == 0) MeleeHit(0);
  if ((i == kMeleeWeaponSlot || i == kRangedWeaponSlot) && roleWeaponCo) roleWeaponCo->WeaponAttack();
}

void PlainFighter::MeleeHit(int k) {
  if (!roleSkillCo || !roleAbCo || !roleSkillListCo) return;
  auto& ab = roleAbCo->roleAb;
  auto hit = std::make_shared<Damage>(&gameObject(), roleSkillCo->SkillJudgeDisReturnGo(k), ab.damage, ab.knockBack,
                                      DamageType::近战);
  roleSkillListCo->NormalAttack(hit);
}
