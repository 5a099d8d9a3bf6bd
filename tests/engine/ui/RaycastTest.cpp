// The UI ray cast: topmost element first, canvas groups, inactive objects and canvas order.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "UiFixture.h"

using namespace engine;
using uitest::At;

namespace {

// Stacks overlapping images under one or more canvases and checks which of them a screen point
// reaches. Hits turns the ray cast's results into names, front element first, so one comparison
// covers both membership and order. The click case sends pointer frames through the same kind of
// stack and counts button calls, and the last test compares the order of the root canvases with
// one worked out by a sort.
class UIRaycast : public uitest::UiFixture {
 protected:
  std::vector<std::string> Hits(Vec2 p) {
    std::vector<std::string> out;
    for (auto& r : EventSystem::current()->RaycastAll(p)) out.push_back(r.gameObject->name);
    return out;
  }
};

TEST_F(UIRaycast, LaterSiblingsAreOnTopAndCanvasGroupsDecideWhatIsHit) {
  Element("back", {0, 0}, {400, 400});
  auto* panel = Element("panel", {0, 0}, {300, 300});
  auto* inner = Element("inner", {0, 0}, {100, 100}, panel);
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  world.Step(1.f / 60);

  // Centred squares reach half their size from the middle: inner 50, panel 150, back 200. So an
  // offset of 180 is past panel but on back, and 250 misses all three.
  EXPECT_EQ(Hits(At(0, 0)), (std::vector<std::string>{"inner", "panel", "back"}));
  EXPECT_EQ(Hits(At(180, 0)), (std::vector<std::string>{"back"}));
  EXPECT_TRUE(Hits(At(250, 0)).empty());

  group->alpha = 0;
  EXPECT_EQ(Hits(At(0, 0)).front(), "inner") << "a transparent group is still hit";
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hits(At(0, 0)), (std::vector<std::string>{"back"})) << "nested groups AND their flags";
  // With the parent's flags ignored only inner's own group counts, and that one still blocks, so
  // inner is hit again while panel stays out.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_EQ(Hits(At(0, 0)), (std::vector<std::string>{"inner", "back"}));
  innerGroup->SetIgnoreParentGroups(false);
  group->SetBlocksRaycasts(true);

  inner->SetActive(false);
  panel->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Hits(At(0, 0)), (std::vector<std::string>{"back"})) << "inactive objects and non-targets are not hit";
  panel->GetComponent<Image>()->raycastTarget = true;

  // A canvas with a higher sorting order lies above, whatever the scene order.
  auto* top = world.CreateObject("TopCanvas");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  auto* popup = Element("popup", {0, 0}, {50, 50}, top);
  // Order 10 puts the fixture's canvas above the one at 5, so popup comes last; inner is still
  // inactive and stays out of the list.
  canvas->GetComponent<Canvas>()->sortingOrder = 10;
  EXPECT_EQ(Hits(At(0, 0)), (std::vector<std::string>{"panel", "back", "popup"}));
  top->GetComponent<Canvas>()->sortingOrder = 20;
  EXPECT_EQ(Hits(At(0, 0)).front(), "popup");
  popup->SetActive(false);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject() == false) << "the pointer is still at the origin";
  Input::FeedPointer(At(0, 0));
  world.Step(1.f / 60);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(UIRaycast, ANonInteractableGroupBlocksTheClickButStillCoversWhatIsBelow) {
  auto* target = Element("target", {0, 0}, {200, 200});
  int clicks = 0;
  target->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  auto* cover = Element("cover", {0, 0}, {400, 400});
  auto* coverGroup = cover->AddComponent<CanvasGroup>();
  // A click takes three frames at one point: hover, press, release.
  auto click = [&] {
    Frame(At(0, 0));
    Frame(At(0, 0), true);
    Frame(At(0, 0), false);
  };
  click();
  EXPECT_EQ(clicks, 0) << "the cover takes the click";
  coverGroup->SetBlocksRaycasts(false);
  click();
  EXPECT_EQ(clicks, 1);

  auto* group = target->AddComponent<CanvasGroup>();
  group->interactable = false;
  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Hits(At(0, 0)).front(), "target") << "not interactable, still hit";
}

// Canvases in scene order with `orders` different sorting orders, every third one world-space:
// a few kinds of key (up to eight: 1 and 3 orders) are placed in one sweep, more take the sort.
class UICanvasOrder : public uitest::UiFixture, public ::testing::WithParamInterface<int> {};

TEST_P(UICanvasOrder, ScreenAboveWorldThenHigherOrderThenLaterInTheScene) {
  const int orders = GetParam();
  canvas->GetComponent<Canvas>()->sortingOrder = -100;  // the fixture's, empty
  std::vector<std::tuple<int, int, int>> keys{{1, 0, -100}};
  std::vector<Graphic*> covers{nullptr};
  for (int i = 1; i < 40; ++i) {
    auto* g = world.CreateObject("c" + std::to_string(i));
    auto* c = g->AddComponent<Canvas>();
    // 7 shares no factor with 3, 4 or 13, so the whole range is used: 4 orders give -2 to 1, 13
    // give -2 to 10.
    c->sortingOrder = (i * 7) % orders - 2;
    if (i % 3 == 0) c->SetRenderMode(RenderMode::WorldSpace);
    keys.emplace_back(i % 3 == 0 ? 0 : 1, i, c->sortingOrder);
    // Over the whole screen, so that the topmost canvas takes the hit.
    covers.push_back(i % 3 == 0 ? nullptr : uitest::Box(world, "cover", g, {}, {4000, 3000})->GetComponent<Graphic>());
  }
  std::vector<int> expected(keys.size());
  for (int i = 0; i < int(keys.size()); ++i) expected[i] = i;
  // Only mode and sorting order are compared; the stable sort leaves equal keys in scene order, so
  // a later canvas ends nearer the back of the list, which is the top.
  std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
    return std::tie(std::get<0>(keys[a]), std::get<2>(keys[a])) < std::tie(std::get<0>(keys[b]), std::get<2>(keys[b]));
  });
  std::vector<int> found;
  for (Canvas* c : Canvas::RootCanvases(world)) {
    const std::string& name = c->gameObject().name;
    found.push_back(name == "Canvas" ? 0 : std::stoi(name.substr(1)));
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(Canvas::UpdateAllAndHit(world, At(0, 0)), covers[expected.back()]);
}

// Counting the fixture's canvas, these give 3, 4, 9 and 27 different pairs of mode and order, so 3
// and 4 lie on either side of the limit of eight.
INSTANTIATE_TEST_SUITE_P(Orders, UICanvasOrder, ::testing::Values(1, 3, 4, 13));

}  // namespace
