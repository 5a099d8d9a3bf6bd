/*
 * Sends slot 2 straight to the hand weapon and leaves other slots to PlainFighter.
 */
#include "game/roster/LittleBat.h"

#include "game/units/RoleWeaponCo.h"

void 小蝙蝠::ReleaseSkill(int i) {
  if (i == kStrikeSlot) {
    if (roleWeaponCo) roleWeaponCo->WeaponAttack();
    return;
  }
  PlainFighter::ReleaseSkill(i);
}

LH_REGISTER_COMPONENT(小蝙蝠);
