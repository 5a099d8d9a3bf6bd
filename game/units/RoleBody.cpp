#include "game/units/RoleBody.h"

void RoleBody::Fields(engine::FieldList<RoleBody>& f) {
  f("roleMainBodyPart", &RoleBody::roleMainBodyPart).Optional();
  f("roleBodyPartList", &RoleBody::roleBodyPartList).Optional();
}
