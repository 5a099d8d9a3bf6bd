// The layout pass and the pointer's hit test hand each object's place (its parent's rectangle,
// whether a canvas is above, canvas groups, the outermost canvas) down the hierarchy. Each case
// here changes one of those inputs; the answers must be the ones found by asking every element on
// its own, up its parents: RaycastAll's first hit, and a Sync that has nothing left to change.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/LayoutGroup.h"
#include "engine/Script.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// Builds small UI scenes and sweeps the pointer over them, comparing two ways of finding the
// element under it and two ways of laying the elements out. A table entry adds its objects to the
// fixture's world through its build function; the one parameterised test then runs a frame at each
// point of a grid and checks the event system's hovered object against a ray cast at the same
// point. After the sweep it records the rect transforms, calls Sync on each and expects the same
// record again. The names listed in an entry keep it from passing on a scene the pointer misses.
struct HandDownCase {
  const char* name;
  std::function<void(World& w, GameObject* canvas)> build;
  std::set<std::string> hovered;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandDownCase. A failure then shows the case's name instead of the struct's bytes.
void PrintTo(const HandDownCase& c, std::ostream* os) { *os << c.name; }

class UIHandDown : public uitest::WorldUiFixture, public ::testing::WithParamInterface<HandDownCase> {
 protected:
  // Every rect transform in the world, in scene order.
  std::vector<RectTransform*> AllRects() {
    std::vector<RectTransform*> out;
    for (auto& root : world.roots())
      for (auto* rt : root->GetComponentsInChildren<RectTransform>(true)) out.push_back(rt);
    return out;
  }
  struct Laid {
    Vec3 position;
    Vec2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    // Member by member with exact float equality, so even a rounding difference between the pass
    // and Sync counts as a change.
    bool operator==(const Laid&) const = default;
  };
  std::vector<Laid> Snapshot() {
    std::vector<Laid> out;
    for (auto* rt : AllRects())
      out.push_back({rt->transform().position(), rt->anchorMin(), rt->anchorMax(), rt->anchoredPosition(), rt->sizeDelta()});
    return out;
  }
};

// An image stretched between anchors, a little smaller, with an off-centre pivot.
GameObject* HandDownStretched(World& w, const std::string& name, GameObject* parent, Vec2 min, Vec2 max) {
  auto* g = w.CreateObject(name, parent);
  auto* rt = g->AddComponent<RectTransform>();
  rt->SetAnchorMin(min);
  rt->SetAnchorMax(max);
  rt->SetSizeDelta({-20, -10});
  rt->SetPivot({0.25f, 0.75f});
  g->AddComponent<Image>();
  return g;
}

TEST_P(UIHandDown, TheHoverIsRaycastAllsFirstHitAndSyncChangesNothing) {
  // Built before the first frame, so that the frame at the first point already lays out the case's
  // objects.
  GetParam().build(world, canvas);
  std::set<std::string> hovered;
  // 24 rows (20 to 1400) by 43 columns (20 to 2540): 1032 points, with a frame run at each.
  for (float y = 20; y < 1440; y += 60)
    for (float x = 20; x < 2560; x += 60) {
      Frame({x, y});
      auto hits = EventSystem::current()->RaycastAll({x, y});
      // front() on an empty vector is undefined, and null is also what hovered() must give where
      // nothing is hit.
      GameObject* first = hits.empty() ? nullptr : hits.front().gameObject.get();
      ASSERT_EQ(EventSystem::current()->hovered(), first) << "at " << x << ", " << y;
      if (first) hovered.insert(first->name);
    }
  // The sets must match both ways: a listed element that is covered everywhere fails, and so does
  // an unlisted one that gets hit.
  EXPECT_EQ(hovered, GetParam().hovered) << "the elements the case puts under the pointer";
  auto laid = Snapshot();
  for (auto* rt : AllRects()) rt->Sync();
  EXPECT_TRUE(Snapshot() == laid) << "the pass left something for Sync to change";
}

const HandDownCase kHandDownCases[] = {
    {"a padded row of stretched children, one holding a grid",
     [](World& w, GameObject* canvas) {
       auto* row = uitest::Box(w, "row", canvas, {-200, 100}, {1400, 500});
       auto* h = row->AddComponent<HorizontalLayoutGroup>();
       h->SetPadding({30, 10, 20, 40});
       h->SetSpacing(15);
       h->SetChildForceExpandWidth(true);
       h->SetChildForceExpandHeight(true);
       uitest::Box(w, "a", row, {}, {100, 100});
       // The row's child and the grid's parent at once: the cells' places depend on the rectangle
       // the row gives it, so the row has to be laid out first.
       auto* b = HandDownStretched(w, "b", row, {0.1f, 0.2f}, {0.9f, 0.7f});
       auto* g = b->AddComponent<GridLayoutGroup>();
       g->SetCellSize({90, 70});
       g->SetSpacing({5, 5});
       g->SetStartCorner(GridCorner::LowerRight);
       // The cells start with the same full stretch, under which they would share one rectangle
       // and one of them would take the hits. That all five are expected shows that the grid has
       // spread them out.
       for (int i = 0; i < 5; ++i) HandDownStretched(w, "cell" + std::to_string(i), b, {0, 0}, {1, 1});
       uitest::Box(w, "c", row, {}, {300, 200})->transform().SetPosition({500, 500, 0});  // taken over, then laid out
     },
     {"row", "a", "b", "cell0", "cell1", "cell2", "cell3", "cell4", "c"}},
    {"canvas groups that block, and one that ignores its parents",
     [](World& w, GameObject* canvas) {
       auto* panel = uitest::Box(w, "panel", canvas, {0, 0}, {1200, 800});
       panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       auto* free = uitest::Box(w, "free", panel, {-200, 0}, {500, 500});
       // Cuts off the panel's group above it, so this box and what hangs below it can be hit
       // again, while "blocked", straight under the panel, cannot.
       free->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       uitest::Box(w, "freeChild", free, {50, 50}, {200, 200});
       uitest::Box(w, "blocked", panel, {300, 0}, {400, 400});
       auto* off = uitest::Box(w, "off", free, {0, -300}, {300, 100});
       auto* disabled = off->AddComponent<CanvasGroup>();
       disabled->SetBlocksRaycasts(false);
       // A disabled group has no say: "off" is expected among the hits although its group is set
       // not to block.
       disabled->SetEnabled(false);
     },
     {"free", "freeChild", "off"}},
    {"a screen canvas under a disabled canvas is a root of its own; one under an enabled canvas is not",
     [](World& w, GameObject* canvas) {
       auto* frame = uitest::Box(w, "frame", canvas, {400, 200}, {600, 300});
       auto* inner = w.CreateObject("inner", frame);
       inner->AddComponent<Canvas>();
       HandDownStretched(w, "innerPanel", inner, {0, 0}, {0.5f, 1});
       auto* off = w.CreateObject("offCanvas");
       off->AddComponent<Canvas>()->SetEnabled(false);
       // A size unlike the screen's, so a canvas below that took its place from here would land
       // elsewhere.
       off->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
       auto* own = w.CreateObject("ownRoot", off);
       own->AddComponent<Canvas>()->sortingOrder = 3;
       HandDownStretched(w, "ownPanel", own, {0.6f, 0.1f}, {0.9f, 0.4f});
     },
     {"frame", "innerPanel", "ownPanel"}},
    {"two canvases on one object, the first disabled: the second is a root and so is a canvas below it",
     [](World& w, GameObject*) {
       auto* pair = w.CreateObject("pair");
       // A search that stops at the object's first canvas finds this disabled one and misses the
       // enabled one added next.
       pair->AddComponent<Canvas>()->SetEnabled(false);
       pair->AddComponent<Canvas>()->sortingOrder = 2;
       HandDownStretched(w, "pairPanel", pair, {0.1f, 0.1f}, {0.6f, 0.6f});
       auto* nested = w.CreateObject("nested", pair);
       nested->AddComponent<Canvas>()->sortingOrder = 1;
       uitest::Box(w, "nestedBox", nested, {100, 100}, {900, 500});
     },
     {"pairPanel", "nestedBox"}},
    {"a turned, scaled world-space canvas under a rectangle without a canvas",
     [](World& w, GameObject*) {
       auto* holder = w.CreateObject("holder");
       holder->AddComponent<RectTransform>()->SetSizeDelta({800, 600});
       auto* wc = w.CreateObject("worldCanvas", holder);
       auto* c = wc->AddComponent<Canvas>();
       // Set before the rectangle's fields, because a screen canvas is placed on the screen by the
       // engine.
       c->SetRenderMode(RenderMode::WorldSpace);
       auto* rt = wc->GetComponent<RectTransform>();
       rt->SetAnchorMin({0.25f, 0});
       rt->SetAnchorMax({0.75f, 1});
       // Half of the holder's 800 is 400 wide, and 600 - 200 is 400 high. The scale below makes
       // that 6 by 4.8 world units (400 * 0.015 and 400 * 0.012).
       rt->SetSizeDelta({0, -200});
       wc->transform().SetLocalScale({0.015f, 0.012f, 1});
       wc->transform().SetLocalEulerAngles({0, 0, 30});
       HandDownStretched(w, "label", wc, {0, 0}, {1, 0.5f});
       uitest::Box(w, "mark", wc, {50, 50}, {100, 100});
     },
     {"label", "mark"}},
};

// The tests are named by position, case0 to case4, since the entries' sentences hold spaces and
// commas that test names can't. An entry put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, UIHandDown, ::testing::ValuesIn(kHandDownCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
