// RectTransform::Sync brings the elements above up to date on its way down, handing each one's
// place to the next rather than asking every rectangle up the parents again. Each case builds a
// hierarchy (every new element syncs its chain as it wakes), changes something and syncs a deep
// element; what it leaves must be what the asking path (Canvas::plainLayoutPass) leaves, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/LayoutGroup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// Pairs builders of UI hierarchies with changes to them and runs each pair twice, once for each
// value of Canvas::plainLayoutPass. A builder returns the element to sync, the change finds its
// targets by name or through the canvas, and SyncSnapshot records the world before the change and
// after the sync. The two recordings have to match exactly. The flag and the screen size are
// static state shared by both runs, so each run sets them before it makes its world, and the
// fixture puts them back.
RectTransform* SyncRt(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Builds under the fixture's screen canvas and returns the element to sync after the change.
struct SyncChainCase {
  const char* name;
  std::function<GameObject*(World& w, GameObject* canvas)> build;
  // Gets a fresh world in each run, so it looks elements up by the names the builder gave them;
  // renaming one in a builder breaks the changes that find it.
  std::function<void(World& w, GameObject* canvas)> change;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SyncChainCase; failures then show the case's name instead of its bytes.
void PrintTo(const SyncChainCase& c, std::ostream* os) { *os << c.name; }

// The anchors span 0.85 of the parent both ways, and a negative inset shrinks that: in a parent
// 2560 wide, an inset of -30 leaves 2176 - 30 = 2146. Most of these fractions have no exact float,
// so a different order of arithmetic can show up in the bits.
GameObject* SyncStretched(World& w, const std::string& name, GameObject* parent, Vec2 inset) {
  GameObject* g = uitest::Box(w, name, parent, {7.5f, -3.25f}, inset);
  SyncRt(g)->SetAnchorMin({0.1f, 0.05f});
  SyncRt(g)->SetAnchorMax({0.95f, 0.9f});
  SyncRt(g)->SetPivot({0.3f, 0.6f});
  return g;
}

// Four levels of stretched panels with a deep box.
GameObject* SyncNest(World& w, GameObject* canvas) {
  GameObject* p = canvas;
  // The insets differ by level (-30, -37, -44, -51 across), so a place handed to the wrong level
  // does not go unnoticed.
  for (int i = 0; i < 4; ++i) p = SyncStretched(w, "panel" + std::to_string(i), p, {-30.f - 7 * i, -11.f});
  return uitest::Box(w, "deep", p, {13, -9}, {40, 30});
}

// A padded row of three, each with a label, in a panel; returns the last label.
GameObject* SyncRow(World& w, GameObject* canvas) {
  GameObject* panel = SyncStretched(w, "panel", canvas, {-100, -60});
  GameObject* row = uitest::Box(w, "row", panel, {-40, 30}, {700, 160});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->SetPadding({20, 10, 5, 15});
  h->SetSpacing(12);
  h->SetChildForceExpandHeight(true);
  GameObject* label = nullptr;
  for (int i = 0; i < 3; ++i) {
    // The kids are 100, 140 and 180 wide. The label returned sits on the last one, whose place
    // depends on the widths before it, so widening kid0 has to reach it through the group.
    GameObject* kid = uitest::Box(w, "kid" + std::to_string(i), row, {}, {100.f + 40 * i, 80});
    label = SyncStretched(w, "label" + std::to_string(i), kid, {-4, -4});
  }
  return label;
}

// A grid of cards as the level chooser makes them, each with a face and a mark on it.
GameObject* SyncCardGrid(World& w, GameObject* canvas) {
  GameObject* grid = uitest::Box(w, "grid", canvas, {50, -20}, {900, 600});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->SetCellSize({210, 140});
  g->SetSpacing({15, 10});
  g->SetChildAlignment(TextAnchor::MiddleCenter);
  GameObject* mark = nullptr;
  for (int i = 0; i < 7; ++i) {
    // The size given here does not last: the grid sets each card to its cell size. Faces and marks
    // share their names across cards, so the last mark is handed back as a pointer rather than
    // looked up.
    GameObject* card = uitest::Box(w, "card" + std::to_string(i), grid, {}, {10, 10});
    GameObject* face = SyncStretched(w, "face", card, {-8, -8});
    mark = uitest::Box(w, "mark", face, {-20, 15}, {30, 30});
  }
  return mark;
}

const SyncChainCase kSyncChainCases[] = {
    {"a new deep element", SyncNest, [](World&, GameObject*) {}},
    {"a size near the top moves everything below",
     SyncNest, [](World& w, GameObject*) { SyncRt(w.Find("panel0"))->SetSizeDelta({-300, -20}); }},
    {"anchors and pivot in the middle of the chain", SyncNest, [](World& w, GameObject*) {
       // The upper anchors stay at 0.95 and 0.9, so the span drops from 0.85 to 0.55 of the parent
       // across and from 0.85 to 0.7 upwards.
       SyncRt(w.Find("panel2"))->SetAnchorMin({0.4f, 0.2f});
       SyncRt(w.Find("panel2"))->SetPivot({1, 0});
     }},
    {"an element above moved directly (taken over)",
     SyncNest, [](World& w, GameObject*) { w.Find("panel1")->transform().SetPosition({900, 500, 0}); }},
    {"the screen resized", SyncNest, [](World&, GameObject*) { Screen::width = 1920, Screen::height = 1080; }},
    {"the canvas's reference resolution",
     SyncNest, [](World&, GameObject* canvas) { canvas->GetComponent<Canvas>()->SetReferenceResolution({1280, 800}); }},
    {"a row whose child grew", SyncRow, [](World& w, GameObject*) { SyncRt(w.Find("kid0"))->SetSizeDelta({300, 80}); }},
    {"a row whose child was moved directly (the group wins)",
     SyncRow, [](World& w, GameObject*) { w.Find("kid1")->transform().SetLocalPosition({7, 8, 0}); }},
    {"a row whose panel shrank", SyncRow, [](World& w, GameObject*) { SyncRt(w.Find("panel"))->SetSizeDelta({-900, -60}); }},
    {"a grid of cards", SyncCardGrid, [](World&, GameObject*) {}},
    {"a grid whose cells changed", SyncCardGrid,
     [](World& w, GameObject*) { w.Find("grid")->GetComponent<GridLayoutGroup>()->SetCellSize({180, 100}); }},
    {"a screen canvas inside the panels (not a root one)",
     [](World& w, GameObject* canvas) {
       GameObject* inner = SyncStretched(w, "inner", SyncStretched(w, "outer", canvas, {-50, -50}), {-20, -20});
       inner->AddComponent<Canvas>();
       return SyncStretched(w, "deep", SyncStretched(w, "mid", inner, {-10, -30}), {-6, -6});
     },
     [](World& w, GameObject*) { SyncRt(w.Find("outer"))->SetSizeDelta({-400, -200}); }},
    {"a screen canvas under a plain scaled object",
     [](World& w, GameObject*) {
       // The holder is given no RectTransform, so the chain above the canvas ends in a plain
       // transform whose scale the change takes from 2 to 0.5.
       GameObject* holder = w.CreateObject("holder");
       holder->transform().SetLocalScale({2, 2, 1});
       GameObject* held = w.CreateObject("held", holder);
       held->AddComponent<Canvas>();
       return SyncStretched(w, "deep", SyncStretched(w, "box", held, {-300, -100}), {-10, -10});
     },
     [](World& w, GameObject*) { w.Find("holder")->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
    {"a world-space canvas under a unit",
     [](World& w, GameObject*) {
       GameObject* unit = w.CreateObject("unit");
       unit->transform().SetPosition({2.5f, -1.5f, 0});
       GameObject* overlay = w.CreateObject("overlay", unit);
       overlay->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
       // Relies on the canvas having brought a RectTransform with it, as the pointer is used
       // unchecked. At a scale of 0.01 the 200x40 units cover 2 by 0.4 world units.
       SyncRt(overlay)->SetSizeDelta({200, 40});
       overlay->transform().SetLocalScale({0.01f, 0.01f, 1});
       GameObject* bar = uitest::Box(w, "bar", overlay, {}, {-10, -10});
       // The lower anchor stays at the centre, so bar spans 0.2 of 200 less 10, which is 30 wide,
       // and half of 40 less 10, which is 10 high.
       SyncRt(bar)->SetAnchorMax({0.7f, 1});
       return SyncStretched(w, "deep", bar, {-2, -2});
     },
     [](World& w, GameObject*) { SyncRt(w.Find("overlay"))->SetSizeDelta({260, 50}); }},
};

class UISyncChain : public ::testing::TestWithParam<SyncChainCase> {
 protected:
  // The asking run comes last and leaves the flag on, and one case leaves another screen size;
  // without this both would carry over into later tests.
  void TearDown() override {
    Canvas::plainLayoutPass = false;
    Screen::width = 2560;
    Screen::height = 1440;
  }
};

// Every transform and rect transform in the world as raw bits.
std::vector<std::uint32_t> SyncSnapshot(World& w) {
  std::vector<std::uint32_t> out;
  auto put = [&](std::initializer_list<float> fs) {
    // Bits are stricter than float equality, which takes 0 and -0 as equal, and they let identical
    // NaNs match.
    for (float f : fs) out.push_back(std::bit_cast<std::uint32_t>(f));
  };
  // A std::function, so that the lambda can call itself by name for the children.
  std::function<void(GameObject&)> visit = [&](GameObject& g) {
    const Transform& t = g.transform();
    Vec3 lp = t.localPosition(), ls = t.localScale(), wp = t.position();
    put({lp.x, lp.y, lp.z, ls.x, ls.y, ls.z, wp.x, wp.y, wp.z});
    if (auto* rt = g.GetComponent<RectTransform>()) {
      Rect r = rt->rect();
      put({rt->anchorMin().x, rt->anchorMin().y, rt->anchorMax().x, rt->anchorMax().y, rt->pivot().x, rt->pivot().y,
           rt->anchoredPosition().x, rt->anchoredPosition().y, rt->sizeDelta().x, rt->sizeDelta().y, r.x, r.y, r.width,
           r.height});
    }
    for (auto& ch : g.children()) visit(*ch);
  };
  for (auto& root : w.roots()) visit(*root);
  return out;
}

TEST_P(UISyncChain, HandingPlacesDownLeavesWhatAskingUpLeaves) {
  const SyncChainCase& c = GetParam();
  // The same steps in a world of their own for each path.
  auto run = [&](bool plain) {
    // Set before anything is built, because new elements already sync as they wake.
    Canvas::plainLayoutPass = plain;
    Screen::width = 2560;
    Screen::height = 1440;
    World w;
    GameObject* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* synced = c.build(w, canvas);
    // Kept as well as the later state, so that a difference arising during the build is caught
    // even if the change hides it.
    std::vector<std::uint32_t> built = SyncSnapshot(w);
    c.change(w, canvas);
    SyncRt(synced)->Sync();
    std::vector<std::uint32_t> after = SyncSnapshot(w);
    built.insert(built.end(), after.begin(), after.end());
    return built;
  };
  const std::vector<std::uint32_t> handed = run(false), asked = run(true);
  // Compared inside EXPECT_TRUE, so a failure prints this message and not two long lists of
  // numbers.
  EXPECT_TRUE(handed == asked) << "a sync handing places down left something else than one asking up the parents";
}

INSTANTIATE_TEST_SUITE_P(Cases, UISyncChain, ::testing::ValuesIn(kSyncChainCases));

}  // namespace
