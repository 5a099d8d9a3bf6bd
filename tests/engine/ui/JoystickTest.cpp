// The on-screen joystick: direction from a press and a drag inside its area, 0 after release.
#include <gtest/gtest.h>

#include "engine/Joystick.h"
#include "UiFixture.h"

using namespace engine;
using uitest::At;

namespace {

// Drives one joystick through hover, press, drag and release, a frame at a time, and checks its
// direction, its knob and the input axis it feeds.
class UIJoystick : public uitest::UiFixture {};

TEST_F(UIJoystick, DirectionFollowsThePointerWithinUnitLengthAndResetsOnRelease) {
  auto* area = Element("Joystick", {0, 0}, {200, 200});
  auto* knob = Element("Knob", {0, 0}, {60, 60}, area);
  // Otherwise the knob, lying over the area, would take the press.
  knob->GetComponent<Image>()->raycastTarget = false;
  auto* stick = area->AddComponent<Joystick>();
  stick->handle = knob->GetComponent<RectTransform>();
  stick->feedInput = true;

  Frame(At(50, 0));
  Frame(At(50, 0), true);
  // 50 over half the area's width, 100.
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);

  Frame(At(300, 400), true);  // dragged far outside: length 1 in that direction
  // (300, 400) has length 500, so it is cut to (0.6, 0.8).
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.6f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.8f);
  // The knob follows the cut direction: 0.6 * 100.
  EXPECT_FLOAT_EQ(knob->GetComponent<RectTransform>()->anchoredPosition().x, 60);
  Frame(At(300, 400), true);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.8f) << "fed to the input axes from the next frame";

  Frame(At(300, 400), false);
  EXPECT_EQ(stick->Direction(), Vec2{});
  EXPECT_EQ(knob->GetComponent<RectTransform>()->anchoredPosition(), Vec2{});
}

}  // namespace
