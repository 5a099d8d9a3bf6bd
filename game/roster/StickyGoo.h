#pragma once
/// `黏糊糊`, the sticky goo: a melee fighter that holds no weapon.
#include "game/roster/PlainFighter.h"

class 黏糊糊 : public PlainFighter {
  LH_COMPONENT(黏糊糊, RoleCo)
 public:
  黏糊糊() : PlainFighter(kNoSlot, kNoSlot) {}
};
