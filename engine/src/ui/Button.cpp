/*
 * Turns a primary-button click into onUsed, then onClick, while interactable; calling Press
 * directly skips onUsed.
 */
#include "engine/Button.h"

#include "engine/Input.h"

namespace engine {

void Button::Fields(FieldList<Button>& f) { f("onClick", &Button::onClick).Optional(); }

void Button::Methods(MethodList<Button>& m) { m("Press", &Button::Press); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != Input::Primary) return;
  if (onUsed && IsInteractable()) onUsed(*this);
  // Press asks IsInteractable again, after onUsed has run.
  Press();
}

LH_REGISTER_COMPONENT(Button);

}  // namespace engine
