#pragma once
/// `小蝙蝠`, the little bat: a flier armed only with what it holds. Slots 0 and 1 belong to a melee
/// and a ranged weapon in its hand; slot 2 is a weapon strike that needs no weapon of either kind.
#include "game/roster/PlainFighter.h"

class 小蝙蝠 : public PlainFighter {
  LH_COMPONENT(小蝙蝠, RoleCo)
 public:
  小蝙蝠() : PlainFighter(0, 1) {}

  /// Slot 2 also has the hand weapon strike.
  void ReleaseSkill(int i) override;

 private:
  static constexpr int kStrikeSlot = 2;
};
