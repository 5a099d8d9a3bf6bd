#pragma once
/// One hit: made for every hit and not reused after it has been dealt. Projectiles share the
/// record with the unit that fired them, so hits travel as shared records.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/frame/records/Enums.h"
#include "game/units/RoleStatus.h"

struct Damage {
  LH_RECORD(Damage)
  Damage() = default;
  /// A hit without statuses.
  Damage(engine::GameObject* attacker, engine::GameObject* aim, float damage, float knockBack, DamageType damageType);
  /// A hit carrying a copy of every status of `statuses`, in order; `statuses` stays untouched.
  Damage(engine::GameObject* attacker, engine::GameObject* aim, float damage, float knockBack, DamageType damageType,
         const RoleStatusList& statuses);

  engine::Ref<engine::GameObject> attacker;  ///< may be gone when the hit lands
  engine::Ref<engine::GameObject> aim;       ///< none: the hit does nothing
  float damage = 0;
  float knockBack = 0;  ///< upper bound of the random push, world units
  DamageType damageType = DamageType::近战;
  RoleStatusList roleStatusList;  ///< never absent; empty when the hit applies none

  static void Fields(engine::FieldList<Damage>& f);
};
