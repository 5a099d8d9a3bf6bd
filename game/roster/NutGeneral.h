#pragma once
/// `坚果上将`, the nut general: slot 1 calls a nut corporal into the free cell next to it in +x;
/// slot 0 heals the corporals in the eight cells around it. It shows "s2" at half its hit points
/// or below.
#include <memory>

#include "engine/Template.h"
#include "game/units/RoleCo.h"

class 坚果上将 : public RoleCo {
  LH_COMPONENT(坚果上将, RoleCo)
 public:
  /// The character it calls and heals.
  static constexpr const char* kCorporal = "坚果下士";
  /// Hit points one heal gives a corporal.
  static constexpr float kHeal = 5;
  /// Seconds a heal effect shows before it goes back to the pool.
  static constexpr float kHealEffectTime = 1;

  std::shared_ptr<engine::Template> vfx;  ///< authored: the heal effect

  static void Fields(engine::FieldList<坚果上将>& f);

  /// Slot 1 only while the next cell in +x exists and holds no unit.
  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  /// Slot 0: heal; slot 1: call.
  void ReleaseSkill(int i) override;
  /// After the base: skin "s1".
  void Start() override;
  /// The hit-point skin, whatever the game state.
  void Update() override;

 private:
  void HealCorporals();
  void ShowHeal(engine::GameObject& corporal);
};
