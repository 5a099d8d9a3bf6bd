/*
 * Fires one of two bullets according to a mode whose name is also the name of the skin. ChangeMode
 * is registered by name in Methods, and Start calls it to begin in green.
 */
#include "game/roster/RindPitcher.h"

#include "game/roster/Shot.h"
#include "game/roster/RosterRules.h"
#include "game/units/RoleSkillCo.h"

void 西瓜皮投手::Fields(engine::FieldList<西瓜皮投手>& f) {
  f("mode", &西瓜皮投手::mode).Optional();
  f("bulletGreen", &西瓜皮投手::bulletGreen);
  f("bulletBlue", &西瓜皮投手::bulletBlue);
  f("roleStatusList", &西瓜皮投手::roleStatusList).Optional();
}

void 西瓜皮投手::Methods(engine::MethodList<西瓜皮投手>& m) { m("ChangeMode", &西瓜皮投手::ChangeMode); }

void 西瓜皮投手::Start() {
  RoleCo::Start();
  mode = "green";
  ChangeMode("green");
}

void 西瓜皮投手::ChangeMode(const std::string& _mode) {
  if (_mode != "green" && _mode != "blue") return;
  mode = _mode;
  // The mode is already set, so the bullet follows it even when there is no skin to change.
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = _mode;
  roleSkillCo->ChangeAllSkin(_mode);
}

void 西瓜皮投手::ReleaseSkill(int i) {
  if (i != 0) return;
  if (mode == "green") shot::SlotShot(*this, 0, bulletGreen);
  if (mode == "blue") shot::SlotShot(*this, 0, bulletBlue, &roleStatusList);
}

namespace {
const bool kPitcherSkins = RosterRules::RequireSkins<西瓜皮投手>({"green", "blue"});
}  // namespace

LH_REGISTER_COMPONENT(西瓜皮投手);
