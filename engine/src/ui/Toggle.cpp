/*
 * Keeps an on/off value, shows it by enabling a graphic, and flips it on a primary click.
 */
#include "engine/Toggle.h"

#include "engine/Input.h"

namespace engine {

void Toggle::Fields(FieldList<Toggle>& f) {
  f("isOn", &Toggle::isOn_).Optional();
  f("graphic", &Toggle::graphic).Optional();
  f("onValueChanged", &Toggle::onValueChanged).Optional();
}

void Toggle::Methods(MethodList<Toggle>& m) {
  m("SetIsOn", &Toggle::SetIsOn);
  m("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The value and graphic change first, so listeners see the new state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != Input::Primary || !IsInteractable()) return;
  // Runs before the flip and still sees the old value.
  if (onUsed) onUsed(*this);
  SetIsOn(!isOn_);
}

// Loading sets isOn_ directly, so the graphic is matched here.
void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

LH_REGISTER_COMPONENT(Toggle);

}  // namespace engine
