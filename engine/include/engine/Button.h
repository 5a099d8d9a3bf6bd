#pragma once
/// A push button: a primary-button click on a usable button runs its `onClick` event.
/// JSON: {"interactable": true, "onClick": {"calls": [{"target": "Canvas/Panel", "method": "Close"}]}}.
#include "engine/ControlEvent.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  LH_COMPONENT(Button, Selectable)
 public:
  ControlEvent<> onClick;

  static void Fields(FieldList<Button>& f);
  static void Methods(MethodList<Button>& m);

  /// Runs `onClick` when the button is usable (what a click does).
  void Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
