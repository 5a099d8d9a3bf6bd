/*
 * Drives a three-mode shooter whose mode decides which slot may fire, which bullet leaves and
 * which skin is worn. Shots are released by ReleaseSkill, while mode changes happen only in Start
 * and ReleaseVoid. The animator bool "idle2" is true only in mode 3 and has to change together
 * with the mode.
 */
#include "game/roster/ButterCorn.h"

#include "engine/Animator.h"
#include "game/frame/GameMgr.h"
#include "game/roster/RosterRules.h"
#include "game/roster/Shot.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
const bool kButterCornNeeds = RosterRules::RequireSkins<黄油小玉>({"s1", "s2", "s3"}) &&
                              RosterRules::RequireAsset<黄油小玉>(黄油小玉::kButterEffect,
                                                                   "the butter effect its butter shots leave on a foe");
}  // namespace

void 黄油小玉::Fields(engine::FieldList<黄油小玉>& f) {
  f("mode", &黄油小玉::mode).Optional();
  f("bulletCorn", &黄油小玉::bulletCorn);
  f("bulletButter", &黄油小玉::bulletButter);
  f("bulletBoomCorn", &黄油小玉::bulletBoomCorn);
  f("roleStatusList", &黄油小玉::roleStatusList).Optional();
  f("butterRandom", &黄油小玉::butterRandom).Optional();
  f("num", &黄油小玉::num).Optional();
}

void 黄油小玉::Wear(const char* skin) {
  if (!roleSkillCo) return;
  roleSkillCo->curSkin = skin;
  roleSkillCo->ChangeAllSkin(skin);
}

void 黄油小玉::Start() {
  RoleCo::Start();
  mode = 1;
  Wear("s1");
  if (anim) anim->SetBool("idle2", false);
}

bool 黄油小玉::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (i == 0) return mode == 1 || mode == 2;
  if (i == 1) return mode == 3;
  return true;
}

void 黄油小玉::ReleaseSkill(int i) {
  if (i == 0 && mode == 1) shot::SlotShot(*this, 0, bulletCorn);
  if (i == 0 && mode == 2) shot::SlotShot(*this, 0, bulletButter, &roleStatusList);
  if (i == 1)
    if (auto damage = shot::SlotDamage(*this, 1)) {
      // Doubles this one shot's damage object; the unit's own damage value stays as it is.
      damage->damage *= 2;
      shot::Fire(*this, 1, damage, bulletBoomCorn);
    }
}

void 黄油小玉::ReleaseVoid(int i) {
  if (i == 0) {
    // Without a GameMgr the roll counts as corn.
    bool butter = GameMgr::instance && GameMgr::instance->RandomBool(float(butterRandom));
    if (anim) anim->SetBool("idle2", false);
    if (butter) {
      // Starting from corn, the first butter roll sets mode 2 and leaves num at 0; the second
      // raises it to 1, which lets event 1 switch to mode 3. Only a corn roll clears num, so a
      // butter roll straight out of mode 3 keeps it.
      if (mode == 2) num += 1;
      mode = 2;
      Wear("s2");
    } else {
      num = 0;
      mode = 1;
      Wear("s1");
    }
  }
  if (i == 1 && num > 0 && mode != 3) {
    mode = 3;
    Wear("s3");
    if (anim) anim->SetBool("idle2", true);
    // Slot 1 starts its cooldown afresh on entering mode 3.
    if (roleSkillCo && roleSkillCo->skillList.size() > 1) roleSkillCo->skillList[1].skillCDCur = 0;
  }
}

LH_REGISTER_COMPONENT(黄油小玉);
