// Toggles: clicking flips and notifies, setting without notify only sets.
#include <gtest/gtest.h>

#include "engine/Toggle.h"
#include "UiFixture.h"

using namespace engine;
using uitest::At;

namespace {

// Drives a toggle through both of its setters and through a click fed as pointer frames, checking
// its value, whether the check image is enabled, and what the listener recorded.
class UIToggle : public uitest::UiFixture {};

TEST_F(UIToggle, SetWithoutNotifyChangesTheValueAndCheckMarkSilently) {
  auto* g = Element("music", {0, 0}, {100, 100});
  auto* check = Element("check", {0, 0}, {50, 50}, g);
  // The check lies over the click point as a child; as a non-target it leaves the hit to the
  // toggle's own image.
  check->GetComponent<Image>()->raycastTarget = false;
  auto* toggle = g->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->GetComponent<Image>()->enabled()) << "the check mark shows the value";
  EXPECT_TRUE(changes.empty());

  toggle->SetIsOn(false);
  EXPECT_TRUE(changes.empty()) << "no change, no notification";

  Frame(At(0, 0));
  Frame(At(0, 0), true);
  Frame(At(0, 0), false);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->GetComponent<Image>()->enabled());
  // Hover, press and release together flip the value once, so there is a single entry.
  EXPECT_EQ(changes, std::vector<bool>{true});

  toggle->SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
