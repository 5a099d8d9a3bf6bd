/*
 * Registers the status record's fields by name, with only statusNum marked optional.
 */
#include "game/units/RoleStatus.h"

void RoleStatus::Fields(engine::FieldList<RoleStatus>& f) {
  f("roleStatusType", &RoleStatus::roleStatusType);
  f("statusTime", &RoleStatus::statusTime);
  f("statusNum", &RoleStatus::statusNum).Optional();
}
