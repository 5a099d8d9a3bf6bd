#pragma once
/// `路障帽子`, the road-cone hat: armour for its wearer whose look wears down in three stages
/// ("hat1", "hat2", "hat3") with the wearer's armour and which falls off when the armour is gone.
#include "game/units/WeaponCo.h"

class 路障帽子 : public WeaponCo {
  LH_COMPONENT(路障帽子, WeaponCo)
 public:
  /// Above 70 % of the hat's armour points "hat1", above 30 % "hat2", above 0 "hat3"; at 0 the
  /// hat drops.
  static const char* SkinFor(float armor, float weaponHp);

  /// After the base: the unworn skin.
  void Start() override;
  /// The wearer gains the hat's armour points.
  void EquipWeapon() override;
  void WeaponUpdate() override;
};
