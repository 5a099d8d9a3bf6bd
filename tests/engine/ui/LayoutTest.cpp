// Rect transforms under a scaled canvas, direct moves of their transform, and layout groups.
#include <gtest/gtest.h>

#include "engine/LayoutGroup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class UILayout : public uitest::UiFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_FLOAT_EQ(r.x, x) << what;
  EXPECT_FLOAT_EQ(r.y, y) << what;
  EXPECT_FLOAT_EQ(r.width, w) << what;
  EXPECT_FLOAT_EQ(r.height, h) << what;
}

TEST_F(UILayout, AnchorsFollowTheScaledCanvasAndDirectMovesAreKept) {
  struct Case {
    int screenW, screenH;
    float match;
    Rect expected;  // of a 200x100 element, pivot at its upper-right, 100 left of and 50 below the corner
  };
  const Case cases[] = {
      {2560, 1440, 0.5f, {2560 - 300, 1440 - 150, 200, 100}},
      {1280, 720, 0.5f, {1280 - 150, 720 - 75, 100, 50}},
      {2880, 1440, 1.f, {2880 - 300, 1440 - 150, 200, 100}},  // a wider phone, height matched
      {2880, 1440, 0.f, {2880 - 337.5f, 1440 - 168.75f, 225, 112.5f}},
  };
  auto* g = Element("corner", {-100, -50}, {200, 100});
  auto* rt = g->GetComponent<RectTransform>();
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({1, 1});
  for (const auto& c : cases) {
    Screen::width = c.screenW;
    Screen::height = c.screenH;
    canvas->GetComponent<Canvas>()->SetMatchWidthOrHeight(c.match);
    ExpectRect(rt->screenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height,
               std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
  }

  // Stretched anchors take the parent's size; setting the world position is taken over.
  Screen::width = 1280;
  Screen::height = 720;
  auto* bar = Element("bar", {0, 0}, {-40, 20});
  auto* brt = bar->GetComponent<RectTransform>();
  brt->SetAnchorMin({0, 0});
  brt->SetAnchorMax({1, 0});
  brt->SetPivot({0.5f, 0});
  ExpectRect(brt->screenRect(), 10, 0, 1260, 10, "stretched");
  world.Step(1.f / 60);
  bar->transform().SetPosition({640, 100, 0});
  world.Step(1.f / 60);
  EXPECT_FLOAT_EQ(brt->anchoredPosition().y, 200) << "100 pixels are 200 canvas units at half scale";
  ExpectRect(brt->screenRect(), 10, 100, 1260, 10, "moved");

  // Re-parenting with the world place kept keeps the element where it is on screen.
  auto* panel = Element("panel", {300, 100}, {600, 400});
  auto* tag = Element("tag", {0, 0}, {40, 40});
  tag->GetComponent<RectTransform>()->SetAnchorMin({0, 0});
  tag->GetComponent<RectTransform>()->SetAnchorMax({0, 0});
  world.Step(1.f / 60);
  Rect before = tag->GetComponent<RectTransform>()->screenRect();
  tag->transform().SetParent(&panel->transform(), true);
  ExpectRect(tag->GetComponent<RectTransform>()->screenRect(), before.x, before.y, 20, 20, "re-parented");
}

// A clone made at the top level and put under a canvas in the frame it is made keeps the place it
// is given there, as one that had lived under a canvas before does.
TEST_F(UILayout, AFreshCloneKeepsThePlaceItIsGivenInItsFirstFrame) {
  auto proto = GameObject::CreateDetached("token");
  proto->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
  struct Case {
    const char* what;
    bool livedUnderACanvas;
    bool worldPlaceKept;
    Vec2 centre;  ///< on screen after the first frame
  } cases[] = {
      {"fresh clone moved", false, true, {300, 200}},
      {"reused clone moved", true, true, {300, 200}},
      {"fresh clone, local place kept and not moved", false, false, {1280, 720}},
  };
  for (auto& c : cases) {
    GameObject* g = world.Instantiate(*proto);
    if (c.livedUnderACanvas) {
      g->transform().SetParent(&canvas->transform(), false);
      world.Step(1.f / 60);
      g->transform().SetParent(nullptr);
    }
    g->transform().SetParent(&canvas->transform(), c.worldPlaceKept);
    if (c.worldPlaceKept) g->transform().SetPosition({300, 200, 0});
    world.Step(1.f / 60);
    ExpectRect(g->GetComponent<RectTransform>()->screenRect(), c.centre.x - 20, c.centre.y - 20, 40, 40, c.what);
    world.Destroy(g);
  }
}

TEST_F(UILayout, GridAndRowPlaceChildrenInSiblingOrder) {
  auto* grid = Element("grid", {0, 0}, {600, 400});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 150});
  g->SetSpacing({10, 20});
  g->SetPadding({.left = 20, .top = 30});
  g->SetConstraint(GridConstraint::FixedColumnCount);
  g->SetConstraintCount(3);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Element("cell" + std::to_string(i), {999, 999}, {10, 10}, grid));
  cells[1]->GetComponent<RectTransform>()->SetPivot({0, 0});  // the pivot does not move the cell
  world.Step(1.f / 60);
  // The grid's upper-left corner is at (1280 - 300, 720 + 200) = (980, 920).
  const float left = 980 + 20, top = 920 - 30;
  const Vec2 expected[] = {{left, top}, {left + 110, top}, {left + 220, top}, {left, top - 170}, {left + 110, top - 170}};
  for (int i = 0; i < 5; ++i)
    ExpectRect(cells[i]->GetComponent<RectTransform>()->screenRect(), expected[i].x, expected[i].y - 150, 100, 150,
               "cell " + std::to_string(i));

  cells[0]->SetActive(false);
  cells[4]->transform().SetAsFirstSibling();
  world.Step(1.f / 60);
  ExpectRect(cells[4]->GetComponent<RectTransform>()->screenRect(), left, top - 150, 100, 150, "moved first");
  ExpectRect(cells[3]->GetComponent<RectTransform>()->screenRect(), left, top - 170 - 150, 100, 150, "last");

  // A centred row: 3 children of widths 100, 200, 100 with spacing 10 are 420 wide.
  auto* row = Element("row", {0, -500}, {1000, 100});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->SetSpacing(10);
  h->SetChildAlignment(TextAnchor::MiddleCenter);
  auto* a = Element("a", {}, {100, 50}, row);
  auto* b = Element("b", {}, {200, 80}, row);
  auto* c = Element("c", {}, {100, 50}, row);
  const float rowLeft = 1280 - 210, rowMid = 720 - 500;
  ExpectRect(a->GetComponent<RectTransform>()->screenRect(), rowLeft, rowMid - 25, 100, 50, "a");
  ExpectRect(b->GetComponent<RectTransform>()->screenRect(), rowLeft + 110, rowMid - 40, 200, 80, "b");
  ExpectRect(c->GetComponent<RectTransform>()->screenRect(), rowLeft + 320, rowMid - 25, 100, 50, "c");
  world.Destroy(b);
  ExpectRect(c->GetComponent<RectTransform>()->screenRect(), 1280 - 105 + 110, rowMid - 25, 100, 50,
             "a destroyed child gives up its place at once");
}

}  // namespace
