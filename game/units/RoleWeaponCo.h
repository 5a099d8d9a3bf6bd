#pragma once
/// A unit's equipment slots. The pieces and their slots come with equipment; for now the unit
/// carries the component so that its parts link the same way with or without equipment.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class RoleCo;

class RoleWeaponCo : public engine::Component {
  LH_COMPONENT(RoleWeaponCo)
 public:
  engine::Ref<RoleCo> roleCo;
  /// The equipment pieces on the unit (objects carrying a weapon's renderers).
  std::vector<engine::Ref<engine::GameObject>> roleWeaponList;

  static void Fields(engine::FieldList<RoleWeaponCo>& f);
};
