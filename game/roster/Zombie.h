#pragma once
/// `僵尸`, the zombie: the plain enemy fighter.
#include "game/roster/PlainFighter.h"

class 僵尸 : public PlainFighter {
  LH_COMPONENT(僵尸, RoleCo)
};
