/*
 * Registers an equipment slot's fields by name; only the slot name and attachment point are not
 * optional.
 */
#include "game/units/RoleWeaponBody.h"

void RoleWeaponBody::Fields(engine::FieldList<RoleWeaponBody>& f) {
  f("bodyName", &RoleWeaponBody::bodyName);
  f("bodyEnable", &RoleWeaponBody::bodyEnable).Optional();
  f("bodyGo", &RoleWeaponBody::bodyGo);
  f("hasWeapon", &RoleWeaponBody::hasWeapon).Optional();
  f("weaponGo", &RoleWeaponBody::weaponGo).Optional();
}
