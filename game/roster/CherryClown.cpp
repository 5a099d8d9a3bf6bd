/*
 * Implements a single-use area attack: collect the targets, strike them together, show the effect
 * and sound, then die.
 */
#include "game/roster/CherryClown.h"

#include <memory>
#include <vector>

#include "game/frame/scene/SoundFx.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleMoveCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"
#include "game/units/TargetFilter.h"

void 樱桃小丑女::Fields(engine::FieldList<樱桃小丑女>& f) { f("爆炸特效", &樱桃小丑女::爆炸特效); }

void 樱桃小丑女::ReleaseSkill(int i) {
  if (i == 0) Explode();
}

void 樱桃小丑女::Explode() {
  // Every component is checked up front, so the attack either runs through to her death or does
  // nothing.
  if (!roleSkillCo || !roleAbCo || !roleMoveCo || !roleSkillListCo || roleSkillCo->skillList.empty()) return;
  SpecialConditions all;
  all.find360 = true;
  all.findOtherRow = true;
  all.findFly = true;
  all.findInvisible = true;
  auto& ab = roleAbCo->roleAb;
  std::vector<std::shared_ptr<Damage>> hits;
  // Each target gets its own Damage, and the list is complete before any hit is applied.
  for (auto* target : roleMoveCo->FindNearestAim(transform().position(), "enemy", roleSkillCo->skillList[0].skillDis, all))
    hits.push_back(std::make_shared<Damage>(&gameObject(), target, ab.damage, ab.knockBack, DamageType::近战));
  roleSkillListCo->AOEAttack(hits);
  roleSkillCo->PlayVFX(爆炸特效.get());
  SoundFx::Play(&gameObject(), "explosion");
  // Kept last, since the damage, effect and sound before it all use her own object.
  roleSkillCo->Die();
}

LH_REGISTER_COMPONENT(樱桃小丑女);
