/*
 * Produces a resource or strikes in melee, depending on the slot released. Production reads two
 * lists matched by index, the resources and their weights, and hands the result to the skill list
 * component.
 */
#include "game/roster/SunflowerGuardian.h"

#include <memory>

#include "engine/Random.h"
#include "game/units/Damage.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleSkillCo.h"
#include "game/units/RoleSkillListCo.h"

void 向日葵守护者::Fields(engine::FieldList<向日葵守护者>& f) {
  f("simResList", &向日葵守护者::simResList);
  f("randomList", &向日葵守护者::randomList);
  f("genPos", &向日葵守护者::genPos);
}

void 向日葵守护者::ReleaseSkill(int i) {
  if (i == 0) Produce();
  if (i == 1 && roleSkillCo && roleAbCo && roleSkillListCo) {
    auto& ab = roleAbCo->roleAb;
    roleSkillListCo->NormalAttack(std::make_shared<Damage>(&gameObject(), roleSkillCo->SkillJudgeDisReturnGo(1),
                                                           ab.damage, ab.knockBack, DamageType::近战));
  }
}

void 向日葵守护者::Produce() {
  if (!genPos || !roleSkillListCo) return;
  float total = 0;
  for (float w : randomList) total += w;
  const float r = engine::Random::Range(0.f, total);
  float sum = 0;
  for (size_t k = 0; k < simResList.size(); ++k) {
    // An entry without a weight of its own weighs nothing.
    sum += k < randomList.size() ? randomList[k] : 0.f;
    // Weights 3 and 1 total 4: a draw of 2 takes entry 0, while 3.5 passes its sum of 3 and takes
    // entry 1. A null entry still adds its weight, so its draws fall to the next usable entry.
    if (r > sum || !simResList[k]) continue;
    // The cast drops the fraction: a draw of 7.9 gives 7.
    const float amount = float(int(engine::Random::Range(1.f, simResList[k]->resNum)));
    auto res = std::make_shared<SimRes>(simResList[k]->simResType, amount);
    const engine::Vec3 start = genPos->transform().position();
    const engine::Vec3 end{start.x + engine::Random::Range(-kLandSpread, kLandSpread), transform().position().y,
                           start.z};
    roleSkillListCo->GenRes(res, start, end);
    return;
  }
}

LH_REGISTER_COMPONENT(向日葵守护者);
