/*
 * Gives the record's two fields their names; only the list of thrown parts may be left out.
 */
#include "game/units/RoleBody.h"

void RoleBody::Fields(engine::FieldList<RoleBody>& f) {
  f("roleMainBodyPart", &RoleBody::roleMainBodyPart);
  f("roleBodyPartList", &RoleBody::roleBodyPartList).Optional();
}
