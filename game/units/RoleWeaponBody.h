#pragma once
/// One equipment slot of a unit: which slot it is, where a piece hangs, and the piece it holds.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Types.h"
#include "game/frame/records/Enums.h"

struct RoleWeaponBody {
  LH_RECORD(RoleWeaponBody)
  RoleWeaponBodyEnum bodyName = RoleWeaponBodyEnum::hat;
  bool bodyEnable = true;  ///< authored; no rule reads it
  /// The attachment point on the body; an attached piece becomes its child.
  engine::Ref<engine::GameObject> bodyGo;
  bool hasWeapon = false;
  engine::Ref<engine::GameObject> weaponGo;  ///< the attached piece, or none

  static void Fields(engine::FieldList<RoleWeaponBody>& f);
};
