#pragma once
/// The base of every visible UI element (images and text labels): a colour and whether the
/// element can be hit by the pointer. Needs a RectTransform on the same object for its size.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Types.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  LH_COMPONENT(Graphic)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  Color color;
  /// The pointer's UI ray cast can hit it (and so it blocks what lies below).
  bool raycastTarget = true;

  static void Fields(FieldList<Graphic>& f);

  RectTransform* rectTransform() const;
  /// The outermost canvas above it, or null when it lies under none (then it is not drawn).
  Canvas* canvas() const;
  /// Whether a ray cast at this screen point hits it: raycast target, active and enabled, inside
  /// its rectangle as of the last layout pass, and no canvas group above turns ray casts off.
  bool RaycastHits(Vec2 screen) const;
};

}  // namespace engine
