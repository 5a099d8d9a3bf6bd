/*
 * Alternates between two states that are kept only in curSkin, which decides the skill allowed
 * next. Slot 0 calls a kid, ReleaseVoid(0) then moves to "s2", and slot 1 moves back to "s1".
 */
#include "game/roster/RiceLeaf.h"

#include "engine/GameObject.h"
#include "game/frame/content/ContentRules.h"
#include "game/roster/Summon.h"
#include "game/units/RoleSkillCo.h"

namespace {
const bool kRiceLeafCallsKids = ContentRules::RequirePartner<粽小叶>(粽小叶::kKid);
}

void 粽小叶::Fields(engine::FieldList<粽小叶>& f) { f("point", &粽小叶::point); }

bool 粽小叶::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (!roleSkillCo) return false;
  if (i == 0) return roleSkillCo->curSkin == "s1";
  if (i == 1) return roleSkillCo->curSkin == "s2";
  return true;
}

void 粽小叶::ReleaseSkill(int i) {
  if (i == 0 && point && roleSkillCo) {
    summon::CallAt(*this, kKid, point->transform().position());
    // The size test keeps a leaf configured with a single skill from indexing past the list.
    if (roleSkillCo->skillList.size() > 1) roleSkillCo->skillList[1].skillCDCur = 0;
  }
  if (i == 1) ShowSkin("s1");
}

void 粽小叶::ReleaseVoid(int i) {
  if (i == 0) ShowSkin("s2");
}

void 粽小叶::Start() {
  RoleCo::Start();
  ShowSkin("s1");
}

void 粽小叶::ShowSkin(const char* skin) {
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

LH_REGISTER_COMPONENT(粽小叶);
