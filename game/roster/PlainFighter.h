#pragma once
/// The common behaviour of the melee fighters: slot 0 is a melee hit on that slot's target unless
/// it belongs to a weapon; a melee-weapon slot and a ranged-weapon slot (either may be absent)
/// belong to the weapon in the first hand.
#include "game/units/RoleCo.h"

class PlainFighter : public RoleCo {
 public:
  /// The weapon slots answer whether the hand holds such a weapon; every other slot agrees.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// A weapon in the hand takes over the melee or the ranged weapon slot.
  void EquipWeapon(RoleWeaponBody* slot) override;
  /// Slot 0 (when no weapon owns it): the melee hit; the weapon slots: the hand weapon strikes.
  void ReleaseSkill(int i) override;

 protected:
  static constexpr int kNoSlot = -1;
  PlainFighter() = default;
  PlainFighter(int meleeWeaponSlot, int rangedWeaponSlot)
      : meleeWeaponSlot_(meleeWeaponSlot), rangedWeaponSlot_(rangedWeaponSlot) {}
  bool IsWeaponSlot(int i) const { return i != kNoSlot && (i == meleeWeaponSlot_ || i == rangedWeaponSlot_); }
  /// A hit on slot `k`'s target with the live damage and knock-back; nothing without a target.
  /// Returns the target hit, or null.
  engine::GameObject* MeleeHit(int k);

 private:
  int meleeWeaponSlot_ = 1;
  int rangedWeaponSlot_ = 2;
};
