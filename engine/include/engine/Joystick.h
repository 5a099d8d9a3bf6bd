#pragma once
/// An on-screen joystick: pressing or dragging inside its area moves the handle towards the
/// pointer and gives a direction with x and y in -1..1 (the handle's offset from the area's centre
/// over the area's half size, at most length 1). Releasing returns it to 0. Only the primary
/// button moves it. With `feedInput` the
/// values are also fed to engine::Input's "Horizontal" and "Vertical" axes (read from the next
/// frame on); without it (the default) the game reads Horizontal() and Vertical() itself.
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"
#include "engine/Types.h"

namespace engine {

LH_ENUM(JoystickAxes, Both, Horizontal, Vertical)

class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
  LH_COMPONENT(Joystick)
 public:
  /// The knob, moved inside the area (optional).
  Ref<RectTransform> handle;
  /// How far the knob travels, as a fraction of the area's half size.
  float handleRange = 1;
  /// Offsets shorter than this (0..1) count as 0.
  float deadZone = 0;
  JoystickAxes axes = JoystickAxes::Both;
  bool feedInput = false;

  static void Fields(FieldList<Joystick>& f);

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vec2 Direction() const { return value_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Follow(Vec2 screen);
  void Set(Vec2 v);
  Vec2 value_;
};

}  // namespace engine
