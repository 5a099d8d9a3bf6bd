#pragma once
/// `兔兔豌豆射手`, the bunny pea shooter: slot 0 fires its green pea down its row at slot 0's
/// target (or straight ahead when there is none). Its blue mode, the reload slot and the
/// machine-gun and reverse variants come with the rest of the shooters.
#include <memory>

#include "game/units/Bullet.h"
#include "game/units/RoleCo.h"

class 兔兔豌豆射手 : public RoleCo {
  LH_COMPONENT(兔兔豌豆射手, RoleCo)
 public:
  std::shared_ptr<Bullet> bulletGreen;  ///< authored: the green mode's projectile

  static void Fields(engine::FieldList<兔兔豌豆射手>& f);

  /// Slot 0: the shot.
  void ReleaseSkill(int i) override;

 private:
  /// A ranged hit on slot `k`'s target with the live damage and knock-back, fired with `bullet`
  /// and slot `k`'s aim flags; it flies even without a target.
  void Shoot(int k, const std::shared_ptr<Bullet>& bullet);
};
