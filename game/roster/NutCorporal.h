#pragma once
/// `坚果下士`, the nut corporal: fights only with what it holds (slot 0 a melee weapon, slot 1 a
/// ranged one) and shows its cracked skin "s2" at half of its hit points or less.
#include "game/roster/PlainFighter.h"

class 坚果下士 : public PlainFighter {
  LH_COMPONENT(坚果下士, RoleCo)
 public:
  坚果下士() : PlainFighter(0, 1) {}

  /// After the base: skin "s1".
  void Start() override;
  /// The hit-point skin, every frame.
  void Update() override;

 private:
  void ShowSkin(const char* skin);
};
