#pragma once
/// `梦之天使`, the dream angel: slot 0 blows a dream bubble; in its second form (skin "s2") slot 1
/// also sends starlight that deals nothing but carries `roleStatusList`. With a reborn charge its
/// first death is a fall: the death animation's void event 0 plays the rebirth ("fight3"), whose
/// void events 2 and 3 put on the second form and bring back full hit points.
#include <memory>

#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"
#include "game/units/RoleStatus.h"

class 梦之天使 : public RoleCo {
  LH_COMPONENT(梦之天使, RoleCo)
 public:
  std::shared_ptr<Bullet> bullet1;  ///< authored
  std::shared_ptr<Bullet> bullet2;  ///< authored
  RoleStatusList roleStatusList;    ///< authored: carried by the starlight

  static void Fields(engine::FieldList<梦之天使>& f);

  bool JudgeSpecialAim(engine::GameObject* aim, int i) override;
  void ReleaseSkill(int i) override;
  /// 0: from the fall to the rebirth (first form only); 2: the second form; 3: back on its feet.
  void ReleaseVoid(int i) override;
  /// Falls: the death animation plays and the unit stays marked dead.
  void ReBornVoid() override;
  /// Only the first form comes back; a fall in the second form is its death.
  bool ReBornLater() override;
  /// After the base: the first form.
  void Start() override;

 private:
  bool FirstForm() const;
  void Wear(const char* skin);
};
