/*
 * Copies a character's texts and four initial stats into the labels of the detail card. Set
 * roleAbConf first and then call SetData; a later change of the record shows only after another
 * call.
 */
#include "game/cards/RoleDetailCardCo.h"

#include "engine/NumberText.h"
#include "engine/Text.h"

void RoleDetailCardCo::Fields(engine::FieldList<RoleDetailCardCo>& f) {
  f("roleAbConf", &RoleDetailCardCo::roleAbConf).Optional();
  f("roleName", &RoleDetailCardCo::roleName);
  f("roleType", &RoleDetailCardCo::roleType);
  f("roleIntro", &RoleDetailCardCo::roleIntro);
  f("roleDamage", &RoleDetailCardCo::roleDamage);
  f("roleHp", &RoleDetailCardCo::roleHp);
  f("roleArmor", &RoleDetailCardCo::roleArmor);
  f("roleSpeed", &RoleDetailCardCo::roleSpeed);
}

static void Put(const engine::Ref<engine::Text>& label, const std::string& s) {
  // A missing label is skipped, so the remaining ones are still filled.
  if (label) label->SetText(s);
}

void RoleDetailCardCo::SetData() {
  // Without a record the labels keep their previous text.
  if (!roleAbConf) return;
  Put(roleName, roleAbConf->roleName);
  Put(roleType, roleAbConf->roleType);
  Put(roleIntro, roleAbConf->roleIntro);
  const RoleAbility& a = roleAbConf->roleAbilityInit;
  Put(roleDamage, engine::NumberText(a.damage));
  Put(roleHp, engine::NumberText(a.hpMax));
  Put(roleArmor, engine::NumberText(a.armor));
  Put(roleSpeed, engine::NumberText(a.speed));
}

LH_REGISTER_COMPONENT(RoleDetailCardCo);
