/*
 * Turns a weapon's attack into one melee hit, which the wearer's own NormalAttack carries out.
 */
#include "game/units/MeleeWeapon.h"

#include <memory>

#include "game/frame/records/WeaponConf.h"
#include "game/units/Damage.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

void 近战武器::WeaponAttack() {
  auto* role = owner ? owner->GetComponent<RoleCo>() : nullptr;
  if (!role || !role->roleSkillCo || !role->roleSkillListCo || !weaponConf) return;
  const Weapon& w = weaponConf->weapon;
  // The weapon's own skill decides the reach here, not an entry of the wearer's skill list; the
  // target must then also pass JudgeSpecialAim.
  engine::GameObject* target = role->roleSkillCo->SkillJudgeDisReturnGo(w.weaponSkill);
  if (!target || !JudgeSpecialAim(target)) return;
  role->roleSkillListCo->NormalAttack(
      std::make_shared<Damage>(owner.get(), target, w.weaponDamage, w.weaponKnockBack, DamageType::近战));
}

LH_REGISTER_COMPONENT(近战武器);
