// The layout passes skip subtrees laid out with nothing changed since, and the one before the hit
// test copies their notes from its last pass. Each case changes one input of the passes between
// two frames; what the skipping passes leave must be what the full passes (Canvas::plainLayoutPass)
// make of it, bit for bit: every transform and every rect transform's fields and rectangle, and the
// graphic the pointer finds all over the screen.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/LayoutGroup.h"
#include "engine/Script.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// The objects the cases change, built under the fixture's screen canvas and beside it.
struct SkipScene {
  GameObject* panel = nullptr;   // stretched over most of the canvas
  GameObject* box = nullptr;     // inside the panel
  GameObject* deep = nullptr;    // inside the box
  GameObject* row = nullptr;     // a padded horizontal group of three
  // The row's boxes in the order they were made, 100, 140 and 180 wide, each with a label below
  // it.
  std::vector<GameObject*> kids;
  GameObject* hidden = nullptr;  // an inactive child of the box
  GameObject* unit = nullptr;    // a plain object holding a world-space canvas, as units do
  // The child of the first unit that carries its canvas; the bar is the box inside that canvas.
  GameObject* overlay = nullptr;
  GameObject* bar = nullptr;
  GameObject* unit2 = nullptr;   // another, later, whose bar lies partly over the first one's
  GameObject* plain = nullptr;   // a top-level object without UI
  GameObject* holder = nullptr;  // a plain object holding a screen canvas of its own
  // The holder's child with the canvas on it. Its first child is "heldBox", which a case reaches
  // by index.
  GameObject* held = nullptr;
};

struct SkipCase {
  const char* name;
  // Runs once, on a world laid out for two frames. It may step the world itself and may destroy
  // objects the scene points to, so the test reads nothing from the scene afterwards.
  std::function<void(World& w, GameObject* canvas, SkipScene& s)> change;
};

// Has to stay in the namespace of SkipCase for GoogleTest to find it; it then also serves for the
// case inside the parameter tuple.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

// Null for an object without a rect transform. The callers use the result unchecked, so they pass
// objects that got one from Box, from a canvas or by hand.
RectTransform* RtOf(GameObject* g) { return g->GetComponent<RectTransform>(); }

// A top-level object at `pos` holding a world-space canvas (`overlay`, 2 by 0.4) with a bar in
// it, over its left 0.7; returns the bar.
GameObject* MakeUnit(World& w, const std::string& name, Vec3 pos, GameObject** unit = nullptr,
                     GameObject** overlay = nullptr) {
  GameObject* u = w.CreateObject(name);
  u->transform().SetPosition(pos);
  GameObject* o = w.CreateObject(name + "Overlay", u);
  // The mode comes first: a screen canvas is placed by the engine, and the size and scale set
  // below are meant for a world-space one.
  o->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  RtOf(o)->SetSizeDelta({200, 40});
  o->transform().SetLocalPosition({});  // placed on the screen while it was a screen canvas
  o->transform().SetLocalScale({0.01f, 0.01f, 1});
  GameObject* bar = uitest::Box(w, name + "Bar", o, {}, {-10, -10});
  RtOf(bar)->SetAnchorMin({0, 0});
  // The width is 0.7 * 200 - 10 = 130 and the height 40 - 10 = 30, which the overlay's scale turns
  // into 1.3 by 0.3 world units.
  RtOf(bar)->SetAnchorMax({0.7f, 1});
  RtOf(bar)->SetPivot({0, 0.5f});
  if (unit) *unit = u;
  if (overlay) *overlay = o;
  return bar;
}

// Runs a case's change on a settled scene, lets the skipping passes deal with it, then has the
// full passes go over the same world and compares the two results. The bool of the parameter picks
// which kind of pass meets the change first: true for the one with the hit test, false for the one
// before drawing. The test calls Build itself, after the fixture's own setup has made the world
// and the canvas.
class UILayoutSkip : public uitest::WorldUiFixture, public ::testing::WithParamInterface<std::tuple<SkipCase, bool>> {
 protected:
  void Build() {
    // The negative size goes with the anchors set next: stretched over the parent, the panel is
    // 200 narrower and 100 lower than it.
    s.panel = uitest::Box(world, "panel", canvas, {}, {-200, -100});
    RtOf(s.panel)->SetAnchorMin({0, 0});
    RtOf(s.panel)->SetAnchorMax({1, 1});
    s.box = uitest::Box(world, "box", s.panel, {100, 50}, {600, 400});
    RtOf(s.box)->SetPivot({0.25f, 0.75f});
    s.deep = uitest::Box(world, "deep", s.box, {-30, 20}, {0, 0});
    // The size of zero leaves the anchors to decide alone: 0.8 * 600 = 480 wide and 0.4 * 400 =
    // 160 high. A change of the box's size therefore reaches this element too.
    RtOf(s.deep)->SetAnchorMin({0.1f, 0.2f});
    RtOf(s.deep)->SetAnchorMax({0.9f, 0.6f});
    s.row = uitest::Box(world, "row", s.panel, {-300, -200}, {900, 200});
    auto* h = s.row->AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({20, 10, 5, 15});
    h->SetSpacing(12);
    h->SetChildForceExpandHeight(true);
    for (int i = 0; i < 3; ++i) {
      s.kids.push_back(uitest::Box(world, "kid" + std::to_string(i), s.row, {}, {100.f + 40 * i, 80}));
      // Gives each grouped child something below it, so that a child moved by the group has a
      // subtree to carry along.
      uitest::Box(world, "kidLabel" + std::to_string(i), s.kids.back(), {5, -5}, {50, 20});
    }
    s.hidden = uitest::Box(world, "hidden", s.box, {200, 100}, {50, 50});
    uitest::Box(world, "hiddenChild", s.hidden, {10, 10}, {20, 20});
    // Switched off before the first frame, so the cases that activate it bring in an element that
    // was inactive in the frames before.
    s.hidden->SetActive(false);

    // Below the panel: the first unit's bar holds two of the points Hits tries, the second unit's
    // bar the second of them.
    s.bar = MakeUnit(world, "unit", {2.85f, -6.9f, 0}, &s.unit, &s.overlay);
    s.plain = world.CreateObject("plain");
    // 0.65 to the right of the first unit, whose bar is 1.3 wide: the two bars share half their
    // width.
    MakeUnit(world, "unit2", {3.5f, -6.9f, 0}, &s.unit2);

    s.holder = world.CreateObject("holder");
    // A scale other than 1 makes the parent's placement matter to the screen canvas below.
    s.holder->transform().SetLocalScale({2, 2, 1});
    s.held = world.CreateObject("held", s.holder);
    s.held->AddComponent<Canvas>();
    uitest::Box(world, "heldBox", s.held, {40, 40}, {300, 100});
  }

  // Every transform and rect transform in the world, inactive ones too, as raw bits (the
  // rectangle's corners as the passes keep them).
  std::vector<std::uint32_t> Snapshot() {
    std::vector<std::uint32_t> out;
    auto put = [&](std::initializer_list<float> fs) {
      // Bits rather than floats: 0 and -0 differ, and a NaN equals itself when its bits are the
      // same.
      for (float f : fs) out.push_back(std::bit_cast<std::uint32_t>(f));
    };
    // A std::function, because the lambda has to call itself. Parents come before their children
    // and siblings in their order, so the same values in another order make another snapshot.
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
      const Transform& t = g.transform();
      Vec3 lp = t.localPosition(), ls = t.localScale(), le = t.localEulerAngles(), wp = t.position();
      Quat q = t.localRotation();
      put({lp.x, lp.y, lp.z, ls.x, ls.y, ls.z, le.x, le.y, le.z, q.x, q.y, q.z, q.w, wp.x, wp.y, wp.z});
      // Plain objects add only the 16 floats above, so gaining or losing a rect transform also
      // changes the snapshot's length.
      if (auto* rt = g.GetComponent<RectTransform>()) {
        Rect r = rt->rect();
        put({rt->anchorMin().x, rt->anchorMin().y, rt->anchorMax().x, rt->anchorMax().y, rt->pivot().x, rt->pivot().y,
             rt->anchoredPosition().x, rt->anchoredPosition().y, rt->sizeDelta().x, rt->sizeDelta().y, r.x, r.y,
             r.width, r.height});
        // Asking has an effect as well: from then on the rect transform keeps its corners, and the
        // passes have to keep them current.
        for (const Vec3& c : rt->LaidOutWorldCorners()) put({c.x, c.y, c.z});
      }
      for (auto& ch : g.children()) visit(*ch);
    };
    for (auto& root : world.roots()) visit(*root);
    return out;
  }

  // The graphic the hit test finds at points all over the screen, one pass each: the notes of a
  // subtree made stale by a skipping pass stay stale in the passes that copy them.
  std::vector<Graphic*> Hits() {
    std::vector<Graphic*> out;
    // 12 rows (30 to 1350) by 22 columns (30 to 2550): 264 points and as many passes. The grid
    // stays the same when a case changes the screen's size, so two results can be compared entry
    // by entry.
    for (float y = 30; y < 1440; y += 120)
      for (float x = 30; x < 2560; x += 120) out.push_back(Canvas::UpdateAllAndHit(world, {x, y}));
    return out;
  }

  void TearDown() override {
    // The flag is static and outlives the fixture; left on, it would make the tests that follow
    // run full passes.
    Canvas::plainLayoutPass = false;
    WorldUiFixture::TearDown();
  }

  SkipScene s;
};

TEST_P(UILayoutSkip, TheSkippingPassesLeaveWhatTheFullPassesMake) {
  const auto& [skipCase, hitFirst] = GetParam();
  Build();
  Frame({1280, 720});  // lays everything out and marks it
  // A second frame with nothing changed, so that the change meets passes that already have
  // something to skip.
  Frame({1280, 720});
  Snapshot();  // every rect transform keeps its corners
  skipCase.change(world, canvas, s);
  // After a change the next pass is the one before drawing, or (for changes at the end of a
  // frame) the one before the hit test.
  std::vector<Graphic*> hovered;
  // Here the first of the 264 hit passes has to lay out the change, and the later ones work from
  // the notes it leaves. In the other order UpdateAll has laid it out before the first hit pass
  // runs.
  if (hitFirst) hovered = Hits();
  Canvas::UpdateAll(world);
  if (!hitFirst) hovered = Hits();
  // What the skipping passes left, against a full pass over the same world.
  auto expectAsPlain = [&](const char* when) {
    // Taken before the full pass, which writes to the same transforms; afterwards the skipping
    // passes' result would be gone.
    auto skipped = Snapshot();
    Canvas::plainLayoutPass = true;
    Canvas::UpdateAll(world);
    EXPECT_TRUE(Snapshot() == skipped) << when << ": the skipping pass left something the full pass changes";
    // The flag is still on, so these hits come from full passes, while `hovered` was filled by
    // skipping ones. It is captured by reference, so the second call compares with the hits taken
    // anew below.
    EXPECT_TRUE(Hits() == hovered) << when << ": a skipping hit pass found another graphic";
    // Off again before the next frame, which would otherwise be a full one and test nothing of the
    // skipping.
    Canvas::plainLayoutPass = false;
  };
  expectAsPlain("the frame of the change");
  // And the next frames go on alike: the marks set after the change hold.
  Frame({1280, 720});
  // Taken again, because a frame has passed and the earlier hits belong to the world before it.
  hovered = Hits();
  expectAsPlain("a frame after the change");
}

// A case that steps the world first lets the marks settle, so that its last lines hit a world at
// rest. One that steps last has the change handled by a whole frame before the test's own passes.
const SkipCase kSkipCases[] = {
    {"nothing", [](World&, GameObject*, SkipScene&) {}},
    {"a deep element's anchored position",
     [](World&, GameObject*, SkipScene& s) { RtOf(s.deep)->SetAnchoredPosition({-31, 20}); }},
    {"the panel's size moves everything in it",
     [](World&, GameObject*, SkipScene& s) { RtOf(s.panel)->SetSizeDelta({-260, -100}); }},
    {"anchors and pivot", [](World&, GameObject*, SkipScene& s) {
       // Anchors apart across the panel make the box's width a fifth of the panel's plus its own
       // 600. The height stays 400, as the anchors meet there.
       RtOf(s.box)->SetAnchorMin({0.2f, 0.5f});
       RtOf(s.box)->SetAnchorMax({0.4f, 0.5f});
       RtOf(s.deep)->SetPivot({1, 0});
     }},
    {"the same values again", [](World&, GameObject*, SkipScene& s) {
       // Writing back what is there must leave the same result whether or not the setters treat it
       // as a change.
       RtOf(s.box)->SetAnchoredPosition(RtOf(s.box)->anchoredPosition());
       s.deep->transform().SetLocalPosition(s.deep->transform().localPosition());
     }},
    {"a driven element's transform moved directly (taken over)",
     [](World&, GameObject*, SkipScene& s) { s.deep->transform().SetPosition({900, 500, 0}); }},
    {"a grouped child moved directly (the group wins)",
     [](World&, GameObject*, SkipScene& s) { s.kids[1]->transform().SetLocalPosition({7, 8, 0}); }},
    {"a grouped child's size", [](World&, GameObject*, SkipScene& s) { RtOf(s.kids[0])->SetSizeDelta({300, 80}); }},
    {"a grouped child deactivated", [](World&, GameObject*, SkipScene& s) { s.kids[0]->SetActive(false); }},
    {"an inactive element activated after a pass that changed its parent", [](World& w, GameObject*, SkipScene& s) {
       // The hidden child is inactive in both passes, so the box can be marked as done while the
       // child still has a place from before. Activating it has to undo that mark.
       RtOf(s.box)->SetSizeDelta({500, 300});
       Canvas::UpdateAll(w);  // lays out what moved with the box
       Canvas::UpdateAll(w);  // finds nothing changed, and marks it
       s.hidden->SetActive(true);
     }},
    {"an inactive element activated after its fields changed", [](World&, GameObject*, SkipScene& s) {
       RtOf(s.hidden)->SetSizeDelta({80, 80});
       s.hidden->SetActive(true);
     }},
    {"an inactive element's child moved, then the element activated", [](World&, GameObject*, SkipScene& s) {
       // Moves an element below the inactive one, so the activation has to bring in a change one
       // level further down.
       s.hidden->transform().GetChild(0)->SetPosition({10, 10, 0});
       s.hidden->SetActive(true);
     }},
    {"the group disabled, then a child moved",
     [](World&, GameObject*, SkipScene& s) {
       // With the group off, the child's own anchored position counts again.
       s.row->GetComponent<LayoutGroup>()->SetEnabled(false);
       RtOf(s.kids[2])->SetAnchoredPosition({0, 0});
     }},
    {"the group's spacing", [](World&, GameObject*, SkipScene& s) {
       // GetComponent finds the group by its base class; the cast holds because Build gave the row
       // a HorizontalLayoutGroup.
       static_cast<HorizontalLayoutGroup*>(s.row->GetComponent<LayoutGroup>())->SetSpacing(30);
     }},
    {"a grouped child put first", [](World&, GameObject*, SkipScene& s) { s.kids[2]->transform().SetSiblingIndex(0); }},
    {"a grouped child destroyed", [](World& w, GameObject*, SkipScene& s) { w.Destroy(s.kids[1]); }},
    {"a grouped child's rect transform destroyed and the frame ended", [](World& w, GameObject*, SkipScene& s) {
       w.Destroy(RtOf(s.kids[1]));
       // Ends the frame, so the checks meet a grouped child that is still there, with its label,
       // but has no rect transform.
       w.Step(1.f / 60);
     }},
    {"a new child of a laid-out element", [](World& w, GameObject*, SkipScene& s) {
       uitest::Box(w, "fresh", s.deep, {5, 5}, {10, 10});
     }},
    {"a rect transform added to a plain object under the box", [](World& w, GameObject*, SkipScene& s) {
       auto* plain = w.CreateObject("plain", s.box);
       plain->transform().SetLocalPosition({1, 2, 3});
       // Lets a pass see the object without a rect transform first, so the one added next has to
       // undo what that pass noted.
       Canvas::UpdateAll(w);
       plain->AddComponent<RectTransform>()->SetAnchoredPosition({-40, 0});
     }},
    {"an element re-parented, world place kept",
     [](World&, GameObject*, SkipScene& s) { s.deep->transform().SetParent(&s.kids[0]->transform(), true); }},
    {"an element with children re-parented under a grouped child", [](World&, GameObject*, SkipScene& s) {
       s.box->transform().SetParent(&s.kids[0]->transform(), false);
     }},
    {"an element re-parented, local place kept",
     [](World&, GameObject*, SkipScene& s) { s.box->transform().SetParent(&s.bar->transform(), false); }},
    {"a canvas added to the box covers what is below it",
     [](World&, GameObject*, SkipScene& s) { s.box->AddComponent<Canvas>(); }},
    {"the screen canvas disabled", [](World&, GameObject* canvas, SkipScene&) {
       canvas->GetComponent<Canvas>()->SetEnabled(false);
     }},
    {"the screen canvas turned world-space", [](World&, GameObject* canvas, SkipScene&) {
       canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
     }},
    {"the canvas matches the width", [](World&, GameObject* canvas, SkipScene&) {
       // Matching the width, the canvas should follow the change from 2560 to 2000.
       canvas->GetComponent<Canvas>()->SetMatchWidthOrHeight(0);
       Screen::width = 2000;
     }},
    {"the canvas's reference resolution", [](World&, GameObject* canvas, SkipScene&) {
       canvas->GetComponent<Canvas>()->SetReferenceResolution({1280, 720});
     }},
    {"the screen's size", [](World&, GameObject*, SkipScene&) {
       Screen::width = 1920;
       Screen::height = 1080;
     }},
    {"the screen canvas's transform turned and scaled", [](World&, GameObject* canvas, SkipScene&) {
       canvas->transform().SetLocalEulerAngles({0, 0, 10});
       canvas->transform().SetLocalScale({3, 3, 3});
     }},
    {"a screen canvas's parent scaled",
     [](World&, GameObject*, SkipScene& s) { s.holder->transform().SetLocalScale({4, 1, 1}); }},
    {"a unit moves with its overlay; the overlay's bar shrinks", [](World&, GameObject*, SkipScene& s) {
       s.unit->transform().SetPosition({5, 2, 0});
       // 0.3 * 200 - 10 leaves the bar 50 wide, 0.5 in the world. The parent's move and the
       // child's own change have to be handled in the same pass.
       RtOf(s.bar)->SetAnchorMax({0.3f, 1});
     }},
    {"the overlay's canvas turned screen-space", [](World&, GameObject*, SkipScene& s) {
       s.overlay->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpace);
     }},
    {"a canvas group, there for frames, stops ray casts", [](World& w, GameObject*, SkipScene& s) {
       // The group is there for two frames before it changes, so the change of its setting is what
       // the passes have to notice, not its arrival. It moves nothing; only the hits can show it.
       auto* group = s.box->AddComponent<CanvasGroup>();
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       group->SetBlocksRaycasts(false);
     }},
    {"a canvas group below one that stops ray casts ignores its parents", [](World& w, GameObject*, SkipScene& s) {
       // Takes the whole panel out of the hit test; the last line then brings back the deep
       // element alone, two levels further down.
       s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       auto* group = s.deep->AddComponent<CanvasGroup>();
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       group->SetIgnoreParentGroups(true);
     }},
    {"a canvas group disabled", [](World& w, GameObject*, SkipScene& s) {
       auto* group = s.box->AddComponent<CanvasGroup>();
       group->SetBlocksRaycasts(false);
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       group->SetEnabled(false);
     }},
    {"a graphic added to the overlay", [](World&, GameObject*, SkipScene& s) { s.overlay->AddComponent<Image>(); }},
    {"a graphic destroyed at the end of a frame", [](World& w, GameObject*, SkipScene& s) {
       w.Destroy(s.deep->GetComponent<Image>());
       w.Step(1.f / 60);
     }},
    {"the overlay's canvas destroyed", [](World& w, GameObject*, SkipScene& s) {
       // No step follows, unlike in the cases around it, so the first check comes before a frame
       // has ended.
       w.Destroy(s.overlay->GetComponent<Canvas>());
     }},
    {"the box destroyed at the end of a frame", [](World& w, GameObject*, SkipScene& s) {
       w.Destroy(s.box);
       w.Step(1.f / 60);
     }},
    {"a unit turned and scaled", [](World&, GameObject*, SkipScene& s) {
       s.unit->transform().SetLocalEulerAngles({0, 0, 40});
       // Uneven scale on a turned unit, so the corners of what it holds can't be had by shifting
       // the old ones.
       s.unit->transform().SetLocalScale({1.5f, 0.5f, 1});
     }},
    {"a unit moved for a frame, and back", [](World& w, GameObject*, SkipScene& s) {
       const Vec3 was = s.unit->transform().localPosition();
       s.unit->transform().SetLocalPosition(was + Vec3{0.5f, 0, 0});
       // The frame in between makes the passes note the moved place. Going back is then a change
       // again, though the unit stands where it did two frames ago.
       w.Step(1.f / 60);
       s.unit->transform().SetLocalPosition(was);
     }},
    {"an overlay scaled, asked for its corners, and its bar moved", [](World&, GameObject*, SkipScene& s) {
       s.overlay->transform().SetLocalScale({0.02f, 0.01f, 1});
       // Has the corners worked out between the two changes. They are right for the scaled overlay
       // but out of date once the bar moves, by 15 * 0.02 = 0.3 world units.
       RtOf(s.bar)->LaidOutWorldCorners();
       RtOf(s.bar)->SetAnchoredPosition({15, 0});
     }},
    {"a unit deactivated and activated again with its bar changed", [](World&, GameObject*, SkipScene& s) {
       s.unit->SetActive(false);
       // Changed while inactive: the bar grows from 130 by 30 to 140 by 40, and the unit ends as
       // active as it began, so its active state alone gives no hint.
       RtOf(s.bar)->SetSizeDelta({0, 0});
       s.unit->SetActive(true);
     }},
    // The top-level objects: the passes visit only those noted as forgotten and copy the others'
    // notes in scene order.
    {"nothing for several frames", [](World& w, GameObject*, SkipScene&) {
       for (int i = 0; i < 5; ++i) w.Step(1.f / 60);
     }},
    {"a unit moving for frames, then its bar changed", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 4; ++i) {
         // x goes 2.85, 2.6, 2.35, 2.1, so the unit is changed anew before each step and has no
         // frame of rest before its bar changes.
         s.unit->transform().SetPosition({2.85f - 0.25f * float(i), -6.9f, 0});
         w.Step(1.f / 60);
       }
       // Leaves a span of 0.2 * 200 = 40, so the bar is 30 wide.
       RtOf(s.bar)->SetAnchorMin({0.5f, 0});
     }},
    {"the second unit put first among the top-level objects",
     [](World&, GameObject*, SkipScene& s) { s.unit2->transform().SetSiblingIndex(0); }},
    {"the plain object put first, then the second unit last", [](World& w, GameObject*, SkipScene& s) {
       s.plain->transform().SetSiblingIndex(0);
       w.Step(1.f / 60);
       // The holder was made after the second unit, so this really changes the order.
       s.unit2->transform().SetAsLastSibling();
     }},
    {"a new unit over the others", [](World& w, GameObject*, SkipScene&) { MakeUnit(w, "unit3", {3.3f, -6.9f, 0}); }},
    {"a new unit put first", [](World& w, GameObject*, SkipScene&) {
       // MakeUnit returns the bar; the top-level object to reorder comes back through this
       // pointer.
       GameObject* u = nullptr;
       MakeUnit(w, "unit3", {3.3f, -6.9f, 0}, &u);
       u->transform().SetSiblingIndex(0);
     }},
    {"the first unit destroyed at the end of a frame", [](World& w, GameObject*, SkipScene& s) {
       w.Destroy(s.unit);
       w.Step(1.f / 60);
     }},
    {"a unit destroyed and a new one made where it was", [](World& w, GameObject*, SkipScene& s) {
       w.Destroy(s.unit2);
       w.Step(1.f / 60);
       // Same place and shape as the destroyed unit, but other objects: a note copied from the old
       // one would give the wrong graphic.
       MakeUnit(w, "unit3", {3.5f, -6.9f, 0});
     }},
    {"the second unit put under the first", [](World&, GameObject*, SkipScene& s) {
       s.unit2->transform().SetParent(&s.unit->transform(), true);
     }},
    {"an overlay taken out to the top level",
     [](World&, GameObject*, SkipScene& s) { s.overlay->transform().SetParent(nullptr, true); }},
    {"a unit inactive for frames, its bar changed, then activated", [](World& w, GameObject*, SkipScene& s) {
       s.unit->SetActive(false);
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       RtOf(s.bar)->SetSizeDelta({0, 0});
       s.unit->SetActive(true);
     }},
    {"the plain object, there for frames, takes a unit under it", [](World& w, GameObject*, SkipScene& s) {
       // A frame in which the object has no UI below it, so what was noted about it has to be
       // dropped when a canvas arrives.
       w.Step(1.f / 60);
       s.unit2->transform().SetParent(&s.plain->transform(), false);
     }},
    {"the screen's height alone", [](World&, GameObject*, SkipScene&) { Screen::height = 1000; }},
    {"the screen canvas, there for frames, moved directly", [](World& w, GameObject* canvas, SkipScene&) {
       w.Step(1.f / 60);
       // The position of a screen canvas comes from the screen, so the skipping pass has to notice
       // a direct write that a full pass would deal with.
       canvas->transform().SetLocalPosition({5, 5, 0});
     }},
    {"the screen's size for a frame, and back", [](World& w, GameObject*, SkipScene&) {
       Screen::width = 1920;
       // The passes see 1920 for one frame, so going back to 2560 must count as a change.
       w.Step(1.f / 60);
       Screen::width = 2560;
     }},
    // A screen canvas under a parent (the holder) reads the parent's world placement, which
    // changes without forgetting anything below the parent.
    {"a screen canvas's parent, still for frames, moved", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       // Nothing in the canvas or below it is touched; only the parent's world placement tells
       // that the canvas has to be laid out again.
       s.holder->transform().SetPosition({30, -20, 0});
     }},
    {"a screen canvas's parent moving for frames", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 4; ++i) {
         // x goes 0, 7.5, 15, 22.5. The first write sets x to 0, the later ones move the parent
         // before each frame.
         s.holder->transform().SetPosition({7.5f * float(i), 0, 0});
         w.Step(1.f / 60);
       }
     }},
    {"a screen canvas's parent turned", [](World&, GameObject*, SkipScene& s) {
       s.holder->transform().SetLocalEulerAngles({0, 0, 30});
     }},
    {"a screen canvas's parent scaled after frames of rest", [](World& w, GameObject*, SkipScene& s) {
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       s.holder->transform().SetLocalScale({0.5f, 3, 1});
     }},
    {"a screen canvas's parent moved for a frame, and back", [](World& w, GameObject*, SkipScene& s) {
       const Vec3 was = s.holder->transform().localPosition();
       s.holder->transform().SetLocalPosition({100, 50, 0});
       // As with the unit above, the frame in between makes the way back a change of its own.
       w.Step(1.f / 60);
       s.holder->transform().SetLocalPosition(was);
     }},
    {"a screen canvas's grandparent moved", [](World& w, GameObject*, SkipScene& s) {
       GameObject* top = w.CreateObject("top");
       s.holder->transform().SetParent(&top->transform(), false);
       // The new top object has no offset yet, so the frames settle with the holder in its old
       // place; then the change comes from two levels above the canvas.
       w.Step(1.f / 60);
       w.Step(1.f / 60);
       top->transform().SetLocalPosition({-40, 10, 0});
       top->transform().SetLocalScale({1.5f, 1.5f, 1});
     }},
    {"the screen's size under a screen canvas's parent", [](World& w, GameObject*, SkipScene&) {
       w.Step(1.f / 60);
       Screen::width = 1000;
       Screen::height = 1400;
     }},
    {"a screen canvas's parent, its canvas moved directly", [](World& w, GameObject*, SkipScene& s) {
       w.Step(1.f / 60);
       s.held->transform().SetLocalPosition({1, 2, 3});
     }},
    {"a screen canvas under a parent, its box changed after idle frames", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       RtOf(&s.held->transform().GetChild(0)->gameObject())->SetSizeDelta({120, 60});
     }},
    // The holder, laid out clean, is left alone while nothing above its canvas moved.
    {"an object between a screen canvas and its parent moved after idle frames",
     [](World& w, GameObject*, SkipScene& s) {
       GameObject* mid = w.CreateObject("mid", s.holder);
       s.held->transform().SetParent(&mid->transform(), false);
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       // The holder itself stays still, so looking at the canvas's top-level object alone would
       // miss this.
       mid->transform().SetLocalPosition({25, -10, 0});
       mid->transform().SetLocalScale({1, 1.25f, 1});
     }},
    {"a screen canvas under a parent deactivated after idle frames", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       s.held->SetActive(false);
     }},
    {"a screen canvas under a parent destroyed after idle frames", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       w.Destroy(s.held);
       w.Step(1.f / 60);
       // The holder has no canvas below it any more; scaling it must not bring back anything noted
       // for the destroyed one.
       s.holder->transform().SetLocalScale({1, 3, 1});
     }},
    {"a second screen canvas put under the parent after idle frames", [](World& w, GameObject*, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       GameObject* other = w.CreateObject("other", s.holder);
       other->AddComponent<Canvas>()->sortingOrder = 2;
       uitest::Box(w, "otherBox", other, {-60, 0}, {200, 300});
       // The frame takes the second canvas into the notes, so the turn that follows has to reach
       // both canvases below the holder.
       w.Step(1.f / 60);
       s.holder->transform().SetLocalEulerAngles({0, 0, -20});
     }},
    // The hit test takes the canvases' last order while their sort keys stay.
    {"the first unit's overlay raised above the second's", [](World& w, GameObject*, SkipScene& s) {
       w.Step(1.f / 60);
       // At the point both bars hold, the hit should pass from the second unit's bar to the
       // first's. No transform changes, so only the sort key tells of it.
       s.overlay->GetComponent<Canvas>()->sortingOrder = 5;
     }},
    {"the first unit's overlay raised for a frame, and back", [](World& w, GameObject*, SkipScene& s) {
       s.overlay->GetComponent<Canvas>()->sortingOrder = 5;
       // One frame with the raised order, so the order kept from it is out of date when the key
       // returns to 0.
       w.Step(1.f / 60);
       s.overlay->GetComponent<Canvas>()->sortingOrder = 0;
     }},
    // Top-level screen canvases, looked at on every pass for the screen's size, are left as they
    // are (their notes copied with those of their neighbours) while their marks hold.
    {"a second top-level screen canvas, idle for frames, its box moved", [](World& w, GameObject*, SkipScene&) {
       GameObject* other = w.CreateObject("otherTop");
       other->AddComponent<Canvas>()->sortingOrder = 1;
       GameObject* box = uitest::Box(w, "otherTopBox", other, {300, 200}, {400, 300});
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       // Moves the box far from where it was, so hits copied from the idle frames would be wrong
       // at both places.
       RtOf(box)->SetAnchoredPosition({-500, -100});
     }},
    {"two top-level screen canvases idle for frames, then the screen's size", [](World& w, GameObject*, SkipScene&) {
       GameObject* other = w.CreateObject("otherTop");
       other->AddComponent<Canvas>()->sortingOrder = -1;
       uitest::Box(w, "otherTopBox", other, {-300, 100}, {700, 500});
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       // Both top-level canvases depend on the width, so neither may be left as it was.
       Screen::width = 1800;
     }},
    {"a second top-level screen canvas put first after idle frames", [](World& w, GameObject*, SkipScene&) {
       GameObject* other = w.CreateObject("otherTop");
       other->AddComponent<Canvas>()->sortingOrder = 3;
       uitest::Box(w, "otherTopBox", other, {200, -100}, {500, 400});
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       // Changes the order of the top-level objects but not the sorting order, so notes copied by
       // position would be mixed up.
       other->transform().SetSiblingIndex(0);
     }},
    {"the screen canvas deactivated after idle frames, and its box changed", [](World& w, GameObject* canvas, SkipScene& s) {
       for (int i = 0; i < 3; ++i) w.Step(1.f / 60);
       canvas->SetActive(false);
       // A frame without the canvas. The box changes while nothing above it is laid out, and the
       // activation has to bring in both the canvas and the new size.
       w.Step(1.f / 60);
       RtOf(s.box)->SetSizeDelta({300, 200});
       canvas->SetActive(true);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, UILayoutSkip, ::testing::Combine(::testing::ValuesIn(kSkipCases), ::testing::Bool()),
                         [](const auto& info) {
                           // Combine varies its last list fastest and Bool gives false, then true,
                           // so tests 2k and 2k + 1 belong to case k. Index 7 is case 3 with true:
                           // "case3HitFirst".
                           return "case" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "HitFirst" : "");
                         });

}  // namespace
