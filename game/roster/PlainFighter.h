#pragma once
/// The common behaviour of the plain fighters: slot 0 is a melee hit on that slot's target; slots
/// 1 and 2 belong to a melee and a ranged weapon in the hand.
#include "game/units/RoleCo.h"

class PlainFighter : public RoleCo {
 public:
  /// The weapon slots answer whether the hand holds such a weapon; every other slot agrees.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// A weapon in the hand takes over the melee or the ranged weapon slot.
  void EquipWeapon(RoleWeaponBody* slot) override;
  /// Slot 0: the melee hit; the weapon slots: the hand weapon strikes.
  void ReleaseSkill(int i) override;

 protected:
  static constexpr int kMeleeWeaponSlot = 1;
  static constexpr int kRangedWeaponSlot = 2;
  /// A hit on slot `k`'s target with the live damage and knock-back; nothing without a target.
  void MeleeHit(int k);
};
