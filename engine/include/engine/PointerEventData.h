#pragma once
/// Pointer events and the interfaces through which components receive them. A component takes
/// an event by deriving from its handler interface; the event system delivers it to every active
/// and enabled component implementing it on the receiving object. The receiving object is the
/// nearest object, from the one under the pointer up through its parents, that handles the event
/// (enter and exit go to every object of the hovered chain that is entered or left).
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

struct PointerEventData {
  /// Input::Primary, Secondary or Middle.
  int button = 0;
  /// Screen pixels, origin bottom-left.
  Vec2 position;
  /// Movement since the previous frame, screen pixels.
  Vec2 delta;
  /// Where the button went down.
  Vec2 pressPosition;
  /// The topmost UI element under the pointer (not necessarily a handler).
  Ref<GameObject> pointerCurrentRaycast;
  /// The object the pointer is over (the receiver of the last enter).
  Ref<GameObject> pointerEnter;
  /// The object that received the press (the down handler, else the click handler).
  Ref<GameObject> pointerPress;
  /// The element that was under the pointer at the press.
  Ref<GameObject> rawPointerPress;
  /// The object that receives the drag events of this press.
  Ref<GameObject> pointerDrag;
  /// The object that will receive the click if the button is released over it without a drag.
  Ref<GameObject> pointerClick;
  /// A drag has begun for this press.
  bool dragging = false;
  /// Released now, this press would still be a click.
  bool eligibleForClick = false;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
