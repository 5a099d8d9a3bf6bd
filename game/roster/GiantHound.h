#pragma once
/// `巨犬精灵`, the giant hound spirit: bites (slot 0) and leaps over an occupied cell in its
/// walking direction (slot 1), landing one unit past that cell's centre.
#include "engine/Math.h"
#include "game/roster/PlainFighter.h"

class 巨犬精灵 : public PlainFighter {
  LH_COMPONENT(巨犬精灵, RoleCo)
 public:
  engine::Vec3 endPos;  ///< the landing point of the latest leap test

  巨犬精灵() : PlainFighter(kNoSlot, kNoSlot) {}
  static void Fields(engine::FieldList<巨犬精灵>& f);

  /// Slot 1: the leap test, which also fixes `endPos`.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// Slot 0: the bite; slot 1: the leap (a forced move of 0.6 s to `endPos`).
  void ReleaseSkill(int i) override;
  /// Void event 0: the leap is over and walking takes the position back.
  void ReleaseVoid(int i) override;

 private:
  static constexpr int kLeapSlot = 1;
  static constexpr float kLeapTime = 0.6f;
  bool LeapTest();
};
