#pragma once
/// The small stat overlay over a unit: damage, hit points and armour.
#include "engine/Component.h"
#include "engine/Object.h"

class RoleCo;

class RoleUICo : public engine::Component {
  LH_COMPONENT(RoleUICo)
 public:
  engine::Ref<RoleCo> roleCo;
  engine::Ref<engine::GameObject> RoleUI;  ///< the overlay panel
  bool showUI = false;                     ///< authored; the overlay shows only when true
  engine::Ref<engine::GameObject> DamageGo;
  engine::Ref<engine::GameObject> HpGo;
  engine::Ref<engine::GameObject> ArmorGo;

  static void Fields(engine::FieldList<RoleUICo>& f);
  void Update() override;
};
