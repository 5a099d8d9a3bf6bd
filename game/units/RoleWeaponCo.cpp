#include "game/units/RoleWeaponCo.h"

#include "game/units/RoleCo.h"

void RoleWeaponCo::Fields(engine::FieldList<RoleWeaponCo>& f) {
  f("roleCo", &RoleWeaponCo::roleCo).Optional();
  f("roleWeaponList", &RoleWeaponCo::roleWeaponList).Optional();
}

LH_REGISTER_COMPONENT(RoleWeaponCo);
