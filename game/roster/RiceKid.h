#pragma once
/// `粽小子`, the rice-dumpling kid that the rice-dumpling leaf calls: a plain melee fighter.
#include "game/roster/PlainFighter.h"

class 粽小子 : public PlainFighter {
  LH_COMPONENT(粽小子, RoleCo)
};
