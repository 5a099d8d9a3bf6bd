#include "game/units/RoleUICo.h"

#include "engine/NumberText.h"
#include "engine/Text.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"

namespace {
void SetLabel(engine::GameObject* go, float v) {
  if (!go) return;
  if (auto* t = go->GetComponent<engine::Text>()) t->text = engine::NumberText(v);
}
}  // namespace

void RoleUICo::Fields(engine::FieldList<RoleUICo>& f) {
  f("roleCo", &RoleUICo::roleCo).Optional();
  f("RoleUI", &RoleUICo::RoleUI);
  f("showUI", &RoleUICo::showUI).Optional();
  f("DamageGo", &RoleUICo::DamageGo);
  f("HpGo", &RoleUICo::HpGo);
  f("ArmorGo", &RoleUICo::ArmorGo);
}

void RoleUICo::Update() {
  if (!LH_CHECK(roleCo, "no RoleCo on the unit")) return;
  if (!roleCo->isPlaced) {
    showUI = false;
    if (RoleUI && RoleUI->activeSelf()) RoleUI->SetActive(false);
  } else if (RoleUI && RoleUI->activeSelf() != showUI) {
    RoleUI->SetActive(showUI);
  }
  auto* ab = roleCo->roleAbCo.get();
  if (!ab || ab->isDead) return;
  SetLabel(DamageGo, ab->roleAb.damage);
  SetLabel(HpGo, ab->roleAb.hp);
  SetLabel(ArmorGo, ab->roleAb.armor);
}

LH_REGISTER_COMPONENT(RoleUICo);
