#pragma once
/// `粽小叶`, the rice-dumpling leaf: in skin "s1" slot 0 calls a rice-dumpling kid at `point`
/// and restarts slot 1; the animation's void event 0 turns it to "s2" (no kid left); in "s2"
/// slot 1 regrows a kid and turns it back to "s1".
#include "game/units/RoleCo.h"

class 粽小叶 : public RoleCo {
  LH_COMPONENT(粽小叶, RoleCo)
 public:
  /// The character it calls.
  static constexpr const char* kKid = "粽小子";

  engine::Ref<engine::GameObject> point;  ///< authored: where a called kid is placed

  static void Fields(engine::FieldList<粽小叶>& f);

  /// Slot 0 only in "s1", slot 1 only in "s2".
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// Slot 0: call a kid; slot 1: regrow ("s1").
  void ReleaseSkill(int i) override;
  /// Void event 0: the kid has left ("s2").
  void ReleaseVoid(int i) override;
  /// After the base: skin "s1".
  void Start() override;

 private:
  void ShowSkin(const char* skin);
};
