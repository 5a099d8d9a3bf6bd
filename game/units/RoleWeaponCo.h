#pragma once
/// A unit's equipment and drawing order. For now it keeps the body drawn in lane order; the
/// equipment slots and pieces that hang on it come with equipment.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class RoleCo;

class RoleWeaponCo : public engine::Component {
  LH_COMPONENT(RoleWeaponCo)
 public:
  engine::Ref<RoleCo> roleCo;
  /// Authored: the body parts in drawing order, back to front.
  std::vector<engine::Ref<engine::GameObject>> roleBodySortList;
  /// The equipment pieces on the unit, in order of attachment.
  std::vector<engine::Ref<engine::GameObject>> roleWeaponList;

  static void Fields(engine::FieldList<RoleWeaponCo>& f);

  /// Draws the body in lane order (a platform behind its rider) and its parts in list order above
  /// it; nothing once the body has been thrown apart.
  void SetBodySort();
  /// The base drawing order of a unit at (x, y): -trunc(500 y) - trunc(50 x).
  static int ChangeSort(float x, float y);
  /// The row-only form: -trunc(500 y).
  static int ChangeSortOnlyY(float x, float y);

  void LateUpdate() override { SetBodySort(); }
};
