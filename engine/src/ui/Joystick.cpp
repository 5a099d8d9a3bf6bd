/*
 * Turns a primary button press or drag on its rectangle into a direction of length 1 at most.
 * Follow computes the value, and Set stores it, moves the handle and, if asked, feeds the input
 * axes; release and disabling go through Set as well, to return to zero.
 */
#include "engine/Joystick.h"

#include "engine/Input.h"

namespace engine {

void Joystick::Fields(FieldList<Joystick>& f) {
  f("handle", &Joystick::handle).Optional();
  f("handleRange", &Joystick::handleRange).Optional();
  f("deadZone", &Joystick::deadZone).Optional();
  f("axes", &Joystick::axes).Optional();
  f("feedInput", &Joystick::feedInput).Optional();
  f.Dumped("direction", [](const Joystick& j) { return j.value_; });
}

void Joystick::Follow(Vec2 screen) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->screenRect();
  if (r.width <= 0 || r.height <= 0) return;
  Vec2 off = screen - r.center();
  // In a rectangle 200 wide, a pointer 50 right of the centre gives x = 0.5.
  Vec2 v{off.x / (r.width / 2), off.y / (r.height / 2)};
  if (axes == JoystickAxes::Horizontal) v.y = 0;
  if (axes == JoystickAxes::Vertical) v.x = 0;
  float len = v.Length();
  if (len > 1) v = v / len;
  // Values past the dead zone are not rescaled: with a zone of 0.2, a length of 0.1 becomes 0 and
  // 0.3 stays 0.3.
  if (len < deadZone) v = {};
  Set(v);
}

void Joystick::Set(Vec2 v) {
  value_ = v;
  if (RectTransform* h = handle.get())
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
      Rect r = rt->rect();
      h->SetAnchoredPosition({v.x * r.width / 2 * handleRange, v.y * r.height / 2 * handleRange});
    }
  if (feedInput) {
    Input::FeedAxis("Horizontal", v.x);
    Input::FeedAxis("Vertical", v.y);
  }
}

void Joystick::OnPointerDown(PointerEventData& e) {
  if (e.button == Input::Primary) Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (e.button == Input::Primary) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (e.button == Input::Primary) Set({});
}

void Joystick::OnDisable() {
  // Disabling during a drag would otherwise leave the last direction in the axes.
  if (value_.x != 0 || value_.y != 0) Set({});
}

LH_REGISTER_COMPONENT(Joystick);

}  // namespace engine
