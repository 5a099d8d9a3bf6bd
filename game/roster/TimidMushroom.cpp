/*
 * Switches the mushroom between shooting and hiding. `JudgeSpecialAim` decides which slot may run
 * and `ReleaseSkill` carries it out; both go by the animator's bool, so there is no second flag to
 * keep in step with it.
 */
#include "game/roster/TimidMushroom.h"

#include "engine/Animator.h"
#include "game/battle/GridMgr.h"
#include "game/roster/Shot.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"

void 胆小蘑菇头::Fields(engine::FieldList<胆小蘑菇头>& f) { f("bullet", &胆小蘑菇头::bullet); }

bool 胆小蘑菇头::Hiding() const { return anim && anim->GetBool("idle2"); }

// Without a slot 1 there is no reach to compare with and no foe counts as close, so a hidden
// mushroom may come out.
bool 胆小蘑菇头::FoeClose() {
  if (!roleMoveCo || !roleSkillCo || roleSkillCo->skillList.size() < 2) return false;
  SpecialConditions sc;
  sc.find360 = sc.findOtherRow = sc.findFly = sc.findGround = sc.findPlane = true;
  engine::GameObject* foe = roleMoveCo->FindNearestAim(&gameObject(), sc);
  if (!foe) return false;
  auto* theirs = foe->GetComponent<RoleMoveCo>();
  float d = engine::Vec3::Distance(foe->transform().position(), transform().position());
  float rows = GridMgr::GetGridListRowDis(roleMoveCo->gridList, theirs ? theirs->gridList : decltype(roleMoveCo->gridList){});
  return d < roleSkillCo->skillList[1].skillDis && rows <= 1;
}

// Without an animator the mushroom counts as out, so slot 2 is refused.
bool 胆小蘑菇头::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  if (i == 0) return !Hiding();
  if (i == 1) return !Hiding() && FoeClose();
  if (i == 2) return Hiding() && !FoeClose();
  return true;
}

void 胆小蘑菇头::ReleaseSkill(int i) {
  if (i == 0) shot::SlotShot(*this, 0, bullet);
  if (i == 1 && anim) anim->SetBool("idle2", true);
  if (i == 2 && anim) anim->SetBool("idle2", false);
}

LH_REGISTER_COMPONENT(胆小蘑菇头);
