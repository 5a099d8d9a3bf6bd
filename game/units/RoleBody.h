#pragma once
/// A unit's loose body: the part that knock-back moves and the parts thrown off at death.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"

struct RoleBody {
  LH_RECORD(RoleBody)
  engine::Ref<engine::GameObject> roleMainBodyPart;              ///< none: hits never push
  std::vector<engine::Ref<engine::GameObject>> roleBodyPartList;  ///< empty: the unit only fades

  static void Fields(engine::FieldList<RoleBody>& f);
};
