/*
 * Handles a fighter with two forms, told apart only by the current skin name. The skin gates slot
 * 1 and also decides whether a fall can be undone, so changing it changes the rules as well as the
 * look. The rebirth is driven by animation events and relies on their order.
 */
#include "game/roster/DreamAngel.h"

#include "engine/Animator.h"
#include "game/roster/RosterRules.h"
#include "game/roster/Shot.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
const bool kAngelSkins = RosterRules::RequireSkins<梦之天使>({"s1", "s2"});
}  // namespace

void 梦之天使::Fields(engine::FieldList<梦之天使>& f) {
  f("bullet1", &梦之天使::bullet1);
  f("bullet2", &梦之天使::bullet2);
  f("roleStatusList", &梦之天使::roleStatusList).Optional();
}

bool 梦之天使::FirstForm() const { return roleSkillCo && roleSkillCo->curSkin == "s1"; }

void 梦之天使::Wear(const char* skin) {
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

void 梦之天使::Start() {
  RoleCo::Start();
  Wear("s1");
}

bool 梦之天使::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  return i != 1 || (roleSkillCo && roleSkillCo->curSkin == "s2");
}

void 梦之天使::ReleaseSkill(int i) {
  if (i == 0) shot::SlotShot(*this, 0, bullet1);
  if (i == 1)
    if (auto damage = shot::SlotDamage(*this, 1, &roleStatusList)) {
      // Zeroed so that the shot delivers only its status list.
      damage->damage = 0;
      shot::Fire(*this, 1, damage, bullet2);
    }
}

void 梦之天使::ReBornVoid() {
  if (anim) anim->SetBool("die", true);
  if (roleAbCo) roleAbCo->isDead = true;
}

bool 梦之天使::ReBornLater() { return FirstForm(); }

void 梦之天使::ReleaseVoid(int i) {
  // In the second form this event does nothing, so the unit stays down.
  if (i == 0 && FirstForm() && anim) {
    anim->SetBool("die", false);
    anim->Play("fight3");
  }
  if (i == 2) Wear("s2");
  if (i == 3 && roleAbCo) {
    // Hit points are refilled before the dead mark is lifted, so the unit is not alive with none
    // left.
    roleAbCo->roleAb.hp = roleAbCo->roleAb.hpMax;
    roleAbCo->isDead = false;
  }
}

LH_REGISTER_COMPONENT(梦之天使);
