#pragma once
/// The shot every shooter of the roster fires: a ranged hit on a skill slot's target (absent when
/// none is in reach; the projectile flies all the same) with the unit's live damage and knock-back,
/// sent with the slot's aim flags.
#include <memory>

#include "game/units/RoleStatus.h"

class RoleCo;
struct Bullet;
struct Damage;

namespace shot {

/// The hit of slot `k`, carrying copies of `statuses` when given; null when the unit lacks a part
/// or the slot.
std::shared_ptr<Damage> SlotDamage(RoleCo& role, int k, const RoleStatusList* statuses = nullptr);
/// Fires `damage` with `bullet` and slot `k`'s aim flags (nothing for a null hit or bullet).
void Fire(RoleCo& role, int k, const std::shared_ptr<Damage>& damage, const std::shared_ptr<Bullet>& bullet);
/// Both in one: the usual shot of slot `k`.
std::shared_ptr<Damage> SlotShot(RoleCo& role, int k, const std::shared_ptr<Bullet>& bullet,
                                 const RoleStatusList* statuses = nullptr);

}  // namespace shot
