#pragma once
/// `低阶史莱姆`, the low slime: a plain melee fighter whose body takes a random colour for life.
#include "game/roster/PlainFighter.h"

class 低阶史莱姆 : public PlainFighter {
  LH_COMPONENT(低阶史莱姆, RoleCo)
 public:
  /// After the base: paints the skeleton slot "body" in a random opaque colour.
  void Start() override;
};
