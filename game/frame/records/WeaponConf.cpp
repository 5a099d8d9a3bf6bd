/*
 * Names the fields of a piece of equipment and of its asset, which is then registered. The nested
 * weaponSkill brings the fields of Skill's own list, and only the picture is optional.
 */
#include "game/frame/records/WeaponConf.h"

void Weapon::Fields(engine::FieldList<Weapon>& f) {
  f("weaponName", &Weapon::weaponName);
  f("weaponImg", &Weapon::weaponImg).Optional();
  f("weaponType", &Weapon::weaponType);
  f("weaponHp", &Weapon::weaponHp);
  f("weaponDamage", &Weapon::weaponDamage);
  f("weaponKnockBack", &Weapon::weaponKnockBack);
  f("weaponSkill", &Weapon::weaponSkill);
}

void WeaponConf::Fields(engine::FieldList<WeaponConf>& f) { f("weapon", &WeaponConf::weapon); }

LH_REGISTER_ASSET(WeaponConf);
