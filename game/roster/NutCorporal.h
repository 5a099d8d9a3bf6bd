#pragma once
/// `坚果下士`, the nut corporal that the nut general calls: a defender that holds its cell. It shows
/// "s2" at half its hit points or below. Its weapon slots (0 and 1) come with the weapons.
#include "game/units/RoleCo.h"

class 坚果下士 : public RoleCo {
  LH_COMPONENT(坚果下士, RoleCo)
 public:
  /// After the base: skin "s1".
  void Start() override;
  /// The hit-point skin, whatever the game state.
  void Update() override;
};
