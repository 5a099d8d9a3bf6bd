#pragma once
/// `胆小蘑菇头`, the timid mushroom head: slot 0 puffs a spore while it is out; slot 1 hides it
/// when the nearest foe is closer than slot 1's reach within one row; slot 2 brings it out when
/// that foe is gone, out of reach or more than a row away. Hiding is the animation bool "idle2".
#include <memory>

#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"

class 胆小蘑菇头 : public RoleCo {
  LH_COMPONENT(胆小蘑菇头, RoleCo)
 public:
  std::shared_ptr<Bullet> bullet;  ///< authored

  static void Fields(engine::FieldList<胆小蘑菇头>& f);

  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// Slot 0: the spore; 1: hide; 2: come out.
  void ReleaseSkill(int i) override;

 private:
  bool Hiding() const;
  /// The nearest foe is within slot 1's reach and at most one row away.
  bool FoeClose();
};
