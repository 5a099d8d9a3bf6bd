/*
 * Builds and fires the ranged hit of a skill slot. SlotDamage makes the hit from the unit's
 * current values, and Fire sends it with a bullet. SlotShot chains the two; a caller that wants to
 * send the same hit more than once can take the steps apart.
 */
#include "game/roster/Shot.h"

#include "game/units/Bullet.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

namespace shot {

std::shared_ptr<Damage> SlotDamage(RoleCo& role, int k, const RoleStatusList* statuses) {
  auto* skills = role.roleSkillCo.get();
  // Valid slots run from 0 to size - 1: with two skills, k = 2 gives null.
  if (!skills || !role.roleAbCo || k < 0 || k >= int(skills->skillList.size())) return nullptr;
  auto& ab = role.roleAbCo->roleAb;
  engine::GameObject* aim = skills->SkillJudgeDisReturnGo(k);
  if (statuses)
    return std::make_shared<Damage>(&role.gameObject(), aim, ab.damage, ab.knockBack, DamageType::远程, *statuses);
  return std::make_shared<Damage>(&role.gameObject(), aim, ab.damage, ab.knockBack, DamageType::远程);
}

void Fire(RoleCo& role, int k, const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet) {
  auto* skills = role.roleSkillCo.get();
  if (!damage || !bullet || !skills || !role.roleSkillListCo || k < 0 || k >= int(skills->skillList.size())) return;
  role.roleSkillListCo->NormalBulletAttack(damage, bullet, skills->skillList[k].skillAimDisTypeList);
}

std::shared_ptr<Damage> SlotShot(RoleCo& role, int k, const std::shared_ptr<Bullet>& bullet,
                                 const RoleStatusList* statuses) {
  auto damage = SlotDamage(role, k, statuses);
  Fire(role, k, damage, bullet);
  // Tells that a hit was built, not that it was fired: with a null bullet the damage is still
  // returned.
  return damage;
}

}  // namespace shot
