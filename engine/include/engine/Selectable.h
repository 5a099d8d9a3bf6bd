#pragma once
/// The base of the UI controls (buttons, toggles): whether the control can be used, and the tint
/// of its target graphic for its state (normal, highlighted under the pointer, pressed, disabled).
/// A control is usable when it is interactable, active and enabled, and every canvas group above
/// it is interactable.
#include <functional>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/PointerEventData.h"
#include "engine/Types.h"

namespace engine {

LH_ENUM(SelectionState, Normal, Highlighted, Pressed, Disabled)

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  LH_COMPONENT(Selectable)
 public:
  bool interactable = true;
  /// The graphic tinted by the state; the image on the same object when not set.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  static void Fields(FieldList<Selectable>& f);

  /// Runs whenever the pointer uses a usable control (a button's click, a toggle's switch),
  /// before the control's own event: where a game hangs its click sound. Empty: nothing.
  static inline std::function<void(Selectable&)> onUsed;

  bool IsInteractable() const;
  SelectionState currentState() const;
  /// The tint for the current state (multiplied into the target graphic's colour when drawn).
  Color tint() const;
  /// The target graphic, or the first graphic on the same object.
  Graphic* tintedGraphic() const;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine
