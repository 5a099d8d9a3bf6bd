/*
 * Alternates between two skill slots by one animator flag, which is the only record of chewing. A
 * killing bite sets the flag, which closes slot 0 and opens slot 1; releasing slot 1 clears it
 * again.
 */
#include "game/roster/BigMouthPrincess.h"

#include "engine/Animator.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"

namespace {
const char* const kChewingBool = "idle2";
}

void 大嘴公主::Start() {
  PlainFighter::Start();
  if (roleSkillCo && !roleSkillCo->skillList.empty()) roleSkillCo->skillList[0].skillCDCur = 0;
}

bool 大嘴公主::Chewing() const { return anim && anim->GetBool(kChewingBool); }

bool 大嘴公主::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (i == 0) return !Chewing();
  if (i == kChewSlot) return Chewing();
  return true;
}

void 大嘴公主::ReleaseSkill(int i) {
  if (i == 0) Bite();
  if (i == kChewSlot && anim) anim->SetBool(kChewingBool, false);
}

void 大嘴公主::Bite() {
  engine::GameObject* target = MeleeHit(0);
  auto* targetAb = target ? target->GetComponent<RoleAbCo>() : nullptr;
  // Hit points are read after MeleeHit, so this asks whether the bite was fatal.
  if (targetAb && targetAb->roleAb.hp <= 0) {
    if (anim) anim->SetBool(kChewingBool, true);
  } else if (anim) {
    anim->Play("fight2");
  }
  // Restarted on every bite, so chewing time is counted from the bite itself.
  if (roleSkillCo && int(roleSkillCo->skillList.size()) > kChewSlot) roleSkillCo->skillList[kChewSlot].skillCDCur = 0;
}

LH_REGISTER_COMPONENT(大嘴公主);
