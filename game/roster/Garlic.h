#pragma once
/// `蒜泥儿`, the garlic kid: it has no skill of its own; whoever hits it is pushed into the row
/// above or below (the only one there is at the top and bottom rows). Its skin follows its hit
/// points: "s1" from 70 %, "s2" from 30 %, "s3" below.
#include <memory>

#include "game/units/RoleCo.h"

class 蒜泥儿 : public RoleCo {
  LH_COMPONENT(蒜泥儿, RoleCo)
 public:
  /// Seconds the push into the next row takes.
  static constexpr float kPushTime = 0.6f;
  /// The largest random drop below the new row's centre, world units.
  static constexpr float kPushDrop = 0.18f;

  /// Diverts a living attacker whose hit did damage.
  void GetHurtVoid(const std::shared_ptr<Damage>& damage) override;
  /// After the base: skin "s1".
  void Start() override;
  /// The hit-point skin, whatever the game state.
  void Update() override;
};
