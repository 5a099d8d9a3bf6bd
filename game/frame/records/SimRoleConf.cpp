/*
 * Names the fields of work entries, worker values, worker kinds and hired workers. Only the worker
 * kind is registered as an asset; the other three are plain records.
 */
#include "game/frame/records/SimRoleConf.h"

void SimWork::Fields(engine::FieldList<SimWork>& f) {
  f("simWorkType", &SimWork::simWorkType);
  f("workNum", &SimWork::workNum);
  f("disable", &SimWork::disable).Optional();
}

void SimRoleAb::Fields(engine::FieldList<SimRoleAb>& f) {
  f("roleName", &SimRoleAb::roleName);
  f("roleImg", &SimRoleAb::roleImg);
  f("moveSpeed", &SimRoleAb::moveSpeed);
  f("resCostList", &SimRoleAb::resCostList);
  f("carryResWeight", &SimRoleAb::carryResWeight);
  f("workLevelList", &SimRoleAb::workLevelList);
  f("workNumList", &SimRoleAb::workNumList);
  f("workTimeist", &SimRoleAb::workTimeist);
}

void SimRoleConf::Fields(engine::FieldList<SimRoleConf>& f) { f("simRoleAb", &SimRoleConf::simRoleAb); }

void SimRole::Fields(engine::FieldList<SimRole>& f) {
  // The job group and the worker's own values are optional because they belong to a hired worker
  // at run time; only the kind must be given.
  f("roleType", &SimRole::roleType).Optional();
  f("simRoleConf", &SimRole::simRoleConf);
  f("simRoleAb", &SimRole::simRoleAb).Optional();
}

LH_REGISTER_ASSET(SimRoleConf);
