#include "game/units/RoleUICo.h"

#include "engine/Math.h"
#include "engine/NumberText.h"
#include "engine/Text.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"

[[gnu::always_inline]] inline void RoleUICo::SetLabel(Label& label, engine::GameObject* go, float v) {
  if (!go) return;
  const engine::Text* t = label.from == go ? label.text.get() : nullptr;
  if (t && label.written && engine::SameBits(label.value, v) && label.synced && t->textChanges() == label.changes) return;
  WriteLabel(label, go, v);
}

void RoleUICo::WriteLabel(Label& label, engine::GameObject* go, float v) {
  // The first Text of the object stays the first until it is destroyed (later ones are added
  // after it), so the one found is kept while it lives.
  engine::Text* t = label.from == go ? label.text.get() : nullptr;
  if (!t) {
    t = go->GetComponent<engine::Text>();
    label.from = go;
    label.text = t;
    label.synced = false;
  }
  if (!t) return;
  if (!label.written || !engine::SameBits(label.value, v)) {
    label.shown = engine::NumberText(v);
    label.value = v;
    label.written = true;
    label.synced = false;
  }
  // Nothing changed the text since it was set to `shown`: it still is.
  if (label.synced && t->textChanges() == label.changes) return;
  t->SetText(label.shown);
  label.changes = t->textChanges();
  label.synced = true;
}

void RoleUICo::Fields(engine::FieldList<RoleUICo>& f) {
  f("roleCo", &RoleUICo::roleCo).Optional();
  f("RoleUI", &RoleUICo::RoleUI);
  f("showUI", &RoleUICo::showUI).Optional();
  f("DamageGo", &RoleUICo::DamageGo);
  f("HpGo", &RoleUICo::HpGo);
  f("ArmorGo", &RoleUICo::ArmorGo);
}

void RoleUICo::Update() {
  RoleCo* role = roleCo.get();
  if (!LH_CHECK(role, "no RoleCo on the unit")) return;
  engine::GameObject* panel = RoleUI.get();
  bool shows = role->isPlaced && showUI;
  if (!role->isPlaced) showUI = false;
  if (panel && panel->activeSelf() != shows) {
    panel->SetActive(shows);
    // Showing or hiding the panel ran its handlers, which may have changed anything.
    role = roleCo.get();
    if (!role) return;
  }
  auto* ab = role->roleAbCo.get();
  if (!ab || ab->isDead) return;
  SetLabel(damageLabel_.value, DamageGo, ab->roleAb.damage);
  SetLabel(hpLabel_.value, HpGo, ab->roleAb.hp);
  SetLabel(armorLabel_.value, ArmorGo, ab->roleAb.armor);
}

LH_REGISTER_COMPONENT(RoleUICo);
