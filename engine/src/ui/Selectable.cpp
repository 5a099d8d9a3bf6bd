/*
 * Derives a control's selection state and tint from pointer events and from whether it may be
 * used. The pointer handlers only set hovered_ and pressed_. The state is worked out afresh at
 * each read, so a change in interactability shows without an event.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/Input.h"

namespace engine {

void Selectable::Fields(FieldList<Selectable>& f) {
  f("interactable", &Selectable::interactable).Optional();
  f("targetGraphic", &Selectable::targetGraphic).Optional();
  f("normalColor", &Selectable::normalColor).Optional();
  f("highlightedColor", &Selectable::highlightedColor).Optional();
  f("pressedColor", &Selectable::pressedColor).Optional();
  f("disabledColor", &Selectable::disabledColor).Optional();
  f.Dumped("state", [](const Selectable& s) { return s.currentState(); });
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority: a control both hovered and pressed reports Pressed, and one that is
// not interactable reports Disabled whatever the pointer does.
SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::tint() const {
  switch (currentState()) {
    case SelectionState::Normal: return normalColor;
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Disabled: return disabledColor;
  }
  return normalColor;
}

// Without a live targetGraphic, the graphic on the control's own object is used.
Graphic* Selectable::tintedGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button == Input::Primary) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button == Input::Primary) pressed_ = false;
}

// Without this, a control enabled again could still look hovered or pressed.
void Selectable::OnDisable() { hovered_ = pressed_ = false; }

}  // namespace engine
