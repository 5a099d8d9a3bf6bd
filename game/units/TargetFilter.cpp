/*
 * Turns a skill's aim flags into the switches of a target search and registers those switches as
 * fields.
 */
#include "game/units/TargetFilter.h"

SpecialConditions SpecialConditions::FromFlags(const std::vector<SkillAimDisType>& flags) {
  // Every switch starts false and flags only turn them on, so order and duplicates do not matter;
  // an empty list leaves all six false.
  SpecialConditions sc;
  for (auto t : flags) {
    switch (t) {
      case SkillAimDisType::跨行: sc.findOtherRow = true; break;
      case SkillAimDisType::is360: sc.find360 = true; break;
      case SkillAimDisType::飞行: sc.findFly = true; break;
      case SkillAimDisType::地面: sc.findGround = true; break;
      case SkillAimDisType::平台: sc.findPlane = true; break;
      default: break;
    }
  }
  return sc;
}

void SpecialConditions::Fields(engine::FieldList<SpecialConditions>& f) {
  f("find360", &SpecialConditions::find360);
  f("findOtherRow", &SpecialConditions::findOtherRow);
  f("findFly", &SpecialConditions::findFly);
  f("findGround", &SpecialConditions::findGround);
  f("findInvisible", &SpecialConditions::findInvisible);
  f("findPlane", &SpecialConditions::findPlane);
}
