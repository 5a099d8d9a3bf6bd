#include "game/roster/NutCorporal.h"

#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

void 坚果下士::Start() {
  RoleCo::Start();
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = "s1";
  roleSkillCo->ChangeAllSkin("s1");
}

void 坚果下士::Update() {
  if (!roleSkillCo || !roleAbCo) return;
  const auto& ab = roleAbCo->roleAb;
  std::string skin = ab.hp <= 0.5f * ab.hpMax ? "s2" : "s1";
  if (roleSkillCo->curSkin == skin) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

LH_REGISTER_COMPONENT(坚果下士);
