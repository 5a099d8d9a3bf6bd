/*
 * Names the fields of a character kind for the engine and registers the asset type. The stat block
 * and the skill slots have field lists of their own because RoleAbConf holds them as nested
 * values.
 */
#include "game/frame/records/RoleAbConf.h"

void RoleAbility::Fields(engine::FieldList<RoleAbility>& f) {
  f("hpMax", &RoleAbility::hpMax);
  // Optional because hp is run-time state: it is set to hpMax when a unit is created.
  f("hp", &RoleAbility::hp).Optional();
  f("damage", &RoleAbility::damage);
  f("knockBack", &RoleAbility::knockBack);
  f("armor", &RoleAbility::armor);
  f("speed", &RoleAbility::speed);
  f("roleSpecialTypeList", &RoleAbility::roleSpecialTypeList);
}

void Skill::Fields(engine::FieldList<Skill>& f) {
  f("skillCDMax", &Skill::skillCDMax);
  // This counter and skillDisable below change during play, so both are optional, unlike the
  // cooldown length and the reach.
  f("skillCDCur", &Skill::skillCDCur).Optional();
  f("skillDis", &Skill::skillDis);
  f("skillDisable", &Skill::skillDisable).Optional();
  f("skillAimDisTypeList", &Skill::skillAimDisTypeList);
}

void RoleAbConf::Fields(engine::FieldList<RoleAbConf>& f) {
  f("roleName", &RoleAbConf::roleName);
  f("roleID", &RoleAbConf::roleID).Optional();
  f("disable", &RoleAbConf::disable).Optional();
  f("roleImg", &RoleAbConf::roleImg);
  f("roleType", &RoleAbConf::roleType);
  f("roleWeight", &RoleAbConf::roleWeight);
  f("roleAbilityInit", &RoleAbConf::roleAbilityInit);
  f("placeGrid", &RoleAbConf::placeGrid);
  f("gridTypeList", &RoleAbConf::gridTypeList);
  f("gridPlaneType", &RoleAbConf::gridPlaneType).Optional();
  f("cardCD", &RoleAbConf::cardCD);
  f("resCostList", &RoleAbConf::resCostList);
  f("skillList", &RoleAbConf::skillList);
  f("roleIntro", &RoleAbConf::roleIntro);
}

LH_REGISTER_ASSET(RoleAbConf);
