/*
 * Builds hit records, either bare or with cloned statuses, and lists their fields.
 */
#include "game/units/Damage.h"

Damage::Damage(engine::GameObject* attacker, engine::GameObject* aim, float damage, float knockBack,
               DamageType damageType)
    : attacker(attacker), aim(aim), damage(damage), knockBack(knockBack), damageType(damageType) {}

Damage::Damage(engine::GameObject* attacker, engine::GameObject* aim, float damage, float knockBack,
               DamageType damageType, const RoleStatusList& statuses)
    : Damage(attacker, aim, damage, knockBack, damageType) {
  // Each status is cloned, so counting down its statusTime on one unit does not shorten it in the
  // source list. Null entries are skipped, so the copy can be shorter.
  for (auto& s : statuses)
    if (s) roleStatusList.push_back(std::make_shared<RoleStatus>(*s));
}

void Damage::Fields(engine::FieldList<Damage>& f) {
  f("attacker", &Damage::attacker);
  f("aim", &Damage::aim);
  f("damage", &Damage::damage);
  f("knockBack", &Damage::knockBack);
  f("damageType", &Damage::damageType);
  f("roleStatusList", &Damage::roleStatusList);
}
