#include "game/roster/PlainFighter.h"

#include <memory>

#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

bool PlainFighter::JudgeSpecialAim(engine::GameObject* /*aim*/, int i) {
  // No piece of equipment can sit in the hand yet, so the weapon slots never fire.
  return i != kMeleeWeaponSlot && i != kRangedWeaponSlot;
}

void PlainFighter::ReleaseSkill(int i) {
  if (i == 0) MeleeHit(0);
}

void PlainFighter::MeleeHit(int k) {
  if (!roleSkillCo || !roleAbCo || !roleSkillListCo) return;
  auto& ab = roleAbCo->roleAb;
  auto hit = std::make_shared<Damage>(&gameObject(), roleSkillCo->SkillJudgeDisReturnGo(k), ab.damage, ab.knockBack,
                                      DamageType::近战);
  roleSkillListCo->NormalAttack(hit);
}
