#include "game/cards/RoleDetailCardCo.h"

#include "engine/Text.h"
#include "game/cards/FloatText.h"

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
  if (label) label->text = s;
}

void RoleDetailCardCo::SetData() {
  if (!roleAbConf) return;
  Put(roleName, roleAbConf->roleName);
  Put(roleType, roleAbConf->roleType);
  Put(roleIntro, roleAbConf->roleIntro);
  const RoleAbility& a = roleAbConf->roleAbilityInit;
  Put(roleDamage, FloatText(a.damage));
  Put(roleHp, FloatText(a.hpMax));
  Put(roleArmor, FloatText(a.armor));
  Put(roleSpeed, FloatText(a.speed));
}

LH_REGISTER_COMPONENT(RoleDetailCardCo);
