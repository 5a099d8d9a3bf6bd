#pragma once
/// `近战武器`, the melee weapon: strikes the nearest enemy within its skill's reach for its
/// wearer.
#include "game/units/WeaponCo.h"

class 近战武器 : public WeaponCo {
  LH_COMPONENT(近战武器, WeaponCo)
 public:
  /// A melee hit with the weapon's damage and knock-back on the nearest enemy that its skill's
  /// aim flags and reach find; nothing without one.
  void WeaponAttack() override;
};
