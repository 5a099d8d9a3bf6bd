#pragma once
/// `樱桃小丑女`, the cherry clown girl: her only skill is an explosion that hurts every opposing
/// unit in reach, all round and in every row, and ends her.
#include "engine/Object.h"
#include "game/units/RoleCo.h"

class 樱桃小丑女 : public RoleCo {
  LH_COMPONENT(樱桃小丑女, RoleCo)
 public:
  engine::Ref<engine::GameObject> 爆炸特效;  ///< authored: the explosion effect, a hidden child

  static void Fields(engine::FieldList<樱桃小丑女>& f);

  /// Slot 0: the explosion, then her own death.
  void ReleaseSkill(int i) override;

 private:
  void Explode();
};
