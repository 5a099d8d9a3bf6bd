#pragma once
/// `大嘴公主`, the big-mouth princess: bites (slot 0); a bite that finishes its target makes her
/// chew (animation bool "idle2") until slot 1, whose cooldown is the chewing time, fires.
#include "game/roster/PlainFighter.h"

class 大嘴公主 : public PlainFighter {
  LH_COMPONENT(大嘴公主, RoleCo)
 public:
  大嘴公主() : PlainFighter(kNoSlot, kNoSlot) {}

  /// After the base: the first bite waits a full cooldown.
  void Start() override;
  /// Slot 0 while not chewing, slot 1 while chewing.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// Slot 0: the bite; slot 1: done chewing.
  void ReleaseSkill(int i) override;

 private:
  static constexpr int kChewSlot = 1;
  bool Chewing() const;
  void Bite();
};
