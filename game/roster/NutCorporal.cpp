/*
 * Picks the skin from the hit points every frame: at hpMax 100, 50 hit points already show "s2",
 * and 51 show "s1" again.
 */
#include "game/roster/NutCorporal.h"

#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

void 坚果下士::Start() {
  PlainFighter::Start();
  ShowSkin("s1");
}

void 坚果下士::Update() {
  PlainFighter::Update();
  if (!roleAbCo) return;
  const auto& ab = roleAbCo->roleAb;
  ShowSkin(ab.hp <= 0.5f * ab.hpMax ? "s2" : "s1");
}

void 坚果下士::ShowSkin(const char* skin) {
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

LH_REGISTER_COMPONENT(坚果下士);
