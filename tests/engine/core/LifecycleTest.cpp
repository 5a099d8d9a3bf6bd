// Lifecycle order, execution order, objects made and destroyed while the frame runs, and
// lookups of components by type.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Component.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Checks when component hooks run, what becomes of destroyed objects and how components are found
// by type. Probe components write each hook call into this shared list, and the tests step a World
// and compare the list with the order they expect. Callbacks run from Update let a test make or
// destroy objects in the middle of a frame. Further tests follow references past the death of
// their object and check placement under a parent. The lookup tests at the end compare
// GetComponent and its relatives with known pointers and with a plain dynamic_cast over the
// components.
std::vector<std::string> gEvents;

// Each hook appends "label.Hook" to the shared list, so one list shows the order across all
// probes. `onUpdate` lets a test act from inside a running frame.
class Probe : public Component {
  LH_COMPONENT(Probe)
 public:
  // On an active object Awake runs inside AddComponent, before a caller can set the label, and
  // would be logged as "p.Awake".
  std::string label = "p";
  void Awake() override { gEvents.push_back(label + ".Awake"); }
  void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
  void Start() override { gEvents.push_back(label + ".Start"); }
  void Update() override {
    // Logged before the callback runs, so whatever the callback sets off comes after this entry.
    gEvents.push_back(label + ".Update");
    // Calling an empty std::function throws, and most probes have no callback.
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { gEvents.push_back(label + ".LateUpdate"); }
  void OnDisable() override { gEvents.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gEvents.push_back(label + ".OnDestroy"); }
  std::function<void(Probe&)> onUpdate;
};
LH_REGISTER_COMPONENT(Probe);

// Inherits the hooks of Probe and so logs in the same way; only its type and its place in the
// execution order differ.
class Early : public Probe {
  LH_COMPONENT(Early, Probe)
};
// The lower number goes first: at -100 these run ahead of plain probes, even ones made earlier.
LH_REGISTER_COMPONENT(Early, -100);

// Makes an object with a Probe already labelled when it wakes. Under an active parent, or none,
// Awake and OnEnable are logged before this returns; under an inactive parent nothing is logged
// yet.
Probe* Make(World& w, const std::string& label, GameObject* parent = nullptr) {
  auto* g = w.CreateObject(label, parent);
  bool active = g->activeSelf();
  g->SetActive(false);  // so that Awake sees the label
  auto* p = g->AddComponent<Probe>();
  p->label = label;
  // Puts back the flag found at the start; switching on here is what lets Awake run, now with the
  // right label.
  g->SetActive(active);
  return p;
}

class Lifecycle : public ::testing::Test {
 protected:
  // The list is global and outlives each test, so events from the one before would otherwise spoil
  // the comparisons.
  void SetUp() override { gEvents.clear(); }
  World world;
};

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateAndHooksKeepTheirOrder) {
  auto* a = Make(world, "a");
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // One step carries a new component through Start, Update and LateUpdate; Start does not use up a
  // frame of its own.
  world.Step(0.1f);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  gEvents.clear();
  // Destroy only marks the object. OnDisable and OnDestroy come during the next step, which is why
  // the list is still empty right after the call.
  world.Destroy(&a->gameObject());
  EXPECT_TRUE(gEvents.empty()) << "destroy takes effect at the end of the frame";
  world.Step(0.1f);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"})) << "a pending destroy skips its updates";
}

TEST_F(Lifecycle, ExecutionOrderBeatsCreationOrder) {
  Make(world, "late");
  auto* g = world.CreateObject("early");
  g->AddComponent<Early>()->label = "early";
  // Drops the waking events; the Early probe logged its own under the default label, since it was
  // added to an active object.
  gEvents.clear();
  world.Step(0.1f);
  // Hooks run phase by phase: every Start, then every Update, then every LateUpdate, with the
  // execution order applied within each phase.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"early.Start", "late.Start", "early.Update", "late.Update",
                                               "early.LateUpdate", "late.LateUpdate"}));
  gEvents.clear();
  world.Step(0.1f);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsNextFrame) {
  auto* a = Make(world, "a");
  // Without this flag the callback would make another b in the second step and blur the events
  // being looked for.
  bool made = false;
  a->onUpdate = [&](Probe&) {
    if (!made) { made = true; Make(world, "b"); }
  };
  world.Step(0.1f);
  // Awake runs at once inside Make, but the frame already under way must not update the newcomer.
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.Update"), 0);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.Awake"), 1);
  gEvents.clear();
  world.Step(0.1f);
  auto start = std::find(gEvents.begin(), gEvents.end(), "b.Start");
  auto update = std::find(gEvents.begin(), gEvents.end(), "b.Update");
  // b.Start has to be there before its position can say anything about the order.
  ASSERT_NE(start, gEvents.end());
  EXPECT_LT(start, update);
}

TEST_F(Lifecycle, DestroyDuringIterationLeavesTheRestRunning) {
  auto* a = Make(world, "a");
  auto* b = Make(world, "b");
  auto* c = Make(world, "c");
  // Starts all three first, so the next step walks a settled list when the destroy happens.
  world.Step(0.1f);
  // a updates before b, so b is destroyed while the list is being walked and before its own turn
  // has come.
  a->onUpdate = [&](Probe&) { world.Destroy(&b->gameObject()); };
  Ref<GameObject> bRef = &b->gameObject();
  gEvents.clear();
  world.Step(0.1f);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "c.Update"), 1);
  EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.Update"), 0) << "a pending destroy skips its updates";
  EXPECT_FALSE(bRef) << "a reference turns null once the object is gone";
  EXPECT_EQ(world.Find("c"), &c->gameObject());
}

// Components started in later frames join the running ones in execution order, then creation
// order; ones destroyed after the list moved them are still taken off it (a place not kept up to
// date would leave a freed component listed, which the address checker reports).
TEST_F(Lifecycle, LaterStartsJoinInOrderAndDestroyedOnesLeave) {
  // The label is set after waking, which does no harm here because only Update events are read.
  auto early = [&](const std::string& label) {
    auto* p = world.CreateObject(label)->AddComponent<Early>();
    p->label = label;
    return p;
  };
  // Runs one frame and returns the labels of the probes that updated, in order.
  auto updates = [&] {
    gEvents.clear();
    world.Step(0.1f);
    std::vector<std::string> out;
    // The dot in ".Update" keeps LateUpdate entries out. Cutting its 7 characters turns
    // "l1.Update" into "l1".
    for (auto& e : gEvents)
      if (e.ends_with(".Update")) out.push_back(e.substr(0, e.size() - 7));
    return out;
  };
  auto* l1 = Make(world, "l1");
  Make(world, "l2");
  EXPECT_EQ(updates(), (std::vector<std::string>{"l1", "l2"}));
  // e1 is made after l1 and l2 yet must go ahead of them, while l3 joins at the end.
  early("e1");
  Make(world, "l3");
  EXPECT_EQ(updates(), (std::vector<std::string>{"e1", "l1", "l2", "l3"}));
  // e2 lands between e1 and l1. That pushes l1 back a second time, from first to third place,
  // before it is destroyed.
  auto* e2 = early("e2");
  EXPECT_EQ(updates(), (std::vector<std::string>{"e1", "e2", "l1", "l2", "l3"}));
  world.Destroy(&l1->gameObject());
  world.Destroy(&e2->gameObject());
  EXPECT_EQ(updates(), (std::vector<std::string>{"e1", "l2", "l3"})) << "both go at the end of this frame";
  // Asked again in a frame with no destroy pending, so it now shows that the list itself is right
  // after the removal.
  EXPECT_EQ(updates(), (std::vector<std::string>{"e1", "l2", "l3"}));
}

// A dead object's place among the lives is taken again by later objects; references to the dead
// one stay null.
TEST_F(Lifecycle, AReferenceStaysNullOnceItsObjectsPlaceIsTakenAgain) {
  std::vector<Ref<GameObject>> dead;
  // Each round steps the world after destroying, so the object is really gone before the next is
  // made, and places can be taken again within this loop too.
  for (int i = 0; i < 8; ++i) {
    dead.emplace_back(world.CreateObject("gone"));
    world.Destroy(dead.back().get());
    world.Step(0.1f);
  }
  std::vector<Ref<GameObject>> alive;
  // Twice as many new objects as dead ones, so freed places have every chance of being taken again
  // while the old references are held.
  for (int i = 0; i < 16; ++i) alive.emplace_back(world.CreateObject("here"));
  for (auto& r : dead) EXPECT_FALSE(r);
  for (auto& r : alive) EXPECT_TRUE(r);
}

// Every way of asking a reference gives one answer: its object while that lives, else null (a
// null reference, a dead object, one whose place was taken again), however the reference came to
// be (copied, moved, converted, reset).
TEST_F(Lifecycle, EveryQuestionOfAReferenceGivesOneAnswer) {
  GameObject* kept = world.CreateObject("kept");
  GameObject* gone = world.CreateObject("gone");
  // All made while both objects live, so the references to `gone` have to turn null by themselves
  // later.
  Ref<GameObject> toGone(gone), toKept(kept), movedFrom(kept), reset(kept);
  Ref<GameObject> moved(std::move(movedFrom));
  Ref<GameObject> copied = toGone;
  reset.Reset();
  world.Destroy(gone);
  world.Step(0.1f);
  GameObject* after = world.CreateObject("after");  // may take the dead one's place
  // `expected` is the one answer that all the questions below have to give for this reference.
  struct Case {
    const char* name;
    Ref<GameObject> ref;
    GameObject* expected;
  };
  const Case cases[] = {
      {"default", Ref<GameObject>(), nullptr},
      {"nullptr", Ref<GameObject>(nullptr), nullptr},
      {"null pointer", Ref<GameObject>(static_cast<GameObject*>(nullptr)), nullptr},
      {"reset", reset, nullptr},
      {"live", toKept, kept},
      {"moved", moved, kept},
      {"made after", Ref<GameObject>(after), after},
      {"dead", toGone, nullptr},
      {"copy of dead", copied, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<GameObject>& r = c.ref;
    // Converting to a reference to the base class must carry the same answer, so a dead object may
    // not come back to life through the conversion.
    const Ref<Object> up = r;
    EXPECT_EQ(r.get(), c.expected);
    EXPECT_EQ(r.operator->(), c.expected);
    EXPECT_EQ(static_cast<GameObject*>(r), c.expected);
    EXPECT_EQ(static_cast<bool>(r), c.expected != nullptr);
    EXPECT_EQ(r == nullptr, c.expected == nullptr);
    EXPECT_TRUE(r == static_cast<const GameObject*>(c.expected));
    // Two references are equal when they lead to the same object: true here for the live and the
    // moved one, false for the dead, the null and the later object.
    EXPECT_EQ(r == Ref<GameObject>(kept), c.expected == kept);
    EXPECT_EQ(up.get(), static_cast<Object*>(c.expected));
    EXPECT_EQ(static_cast<bool>(up), c.expected != nullptr);
  }
}

TEST_F(Lifecycle, InactiveObjectsWaitForAwakeAndAreNotFound) {
  auto* parent = world.CreateObject("parent");
  parent->SetActive(false);
  // The child's own flag is switched on inside Make, but its parent is off, so it stays inactive
  // and does not wake.
  auto* p = Make(world, "child", parent);
  p->gameObject().tag = "team1";
  EXPECT_TRUE(gEvents.empty());
  EXPECT_EQ(world.FindWithTag("team1"), nullptr);
  world.Step(0.1f);
  EXPECT_TRUE(gEvents.empty());
  // Switching the parent on wakes the child at once, without a step, and makes it findable by tag.
  parent->SetActive(true);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  EXPECT_EQ(world.FindWithTag("team1"), &p->gameObject());
  parent->SetActive(false);
  EXPECT_EQ(gEvents.back(), "child.OnDisable");
}

TEST(Transform, ReparentingKeepsOrResetsWorldPlacement) {
  World world;
  auto* a = world.CreateObject("a");
  a->transform().SetLocalPosition({10, 0, 0});
  a->transform().SetLocalScale({2, 2, 1});
  auto* b = world.CreateObject("b");
  b->transform().SetLocalPosition({4, 2, 0});
  // With true the world place is kept and the local one worked out from it: (4 - 10) / 2 = -3.
  b->transform().SetParent(&a->transform(), true);
  EXPECT_FLOAT_EQ(b->transform().position().x, 4);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, -3);
  EXPECT_EQ(world.FindPath("a/b"), b);
  b->transform().SetParent(nullptr, true);
  // With false the local numbers are kept and the object moves: 10 + 2 * 4 = 18. The unparenting
  // just before had made the local position (4, 2) again.
  b->transform().SetParent(&a->transform(), false);
  EXPECT_FLOAT_EQ(b->transform().position().x, 18) << "local (4,2) under a scaled parent";

  // A parent turned half round mirrors its children along x.
  a->transform().SetLocalEulerAngles({0, 180, 0});
  // The local x of 4, scaled to 8, now points the other way: 10 - 8 = 2. The comparison allows a
  // small error because the turn goes through rounded floats.
  EXPECT_NEAR(b->transform().position().x, 2, 1e-4);
  EXPECT_NEAR(a->transform().eulerAngles().y, 180, 1e-3);
}

}  // namespace

// Lookups by type: the first matching component in order, subclasses and other bases included,
// whatever was asked before about other objects of the same types.
namespace {

// A base outside the Component tree, so a lookup by it has to cross from one base of LookOther to
// the other.
class Marked {
 public:
  virtual ~Marked() = default;
};

class LookBase : public Component {
  LH_COMPONENT(LookBase)
};
class LookDerived : public LookBase {
  LH_COMPONENT(LookDerived, LookBase)
};
// Not registered itself: it answers Type() as LookDerived but is its own class.
class LookUnregistered : public LookDerived {};
class LookOther : public Component, public Marked {
  LH_COMPONENT(LookOther)
};
LH_REGISTER_COMPONENT(LookBase);
LH_REGISTER_COMPONENT(LookDerived);
LH_REGISTER_COMPONENT(LookOther);

// The derived component is added before the plain base one, so a lookup by LookBase must return
// the derived one: order of adding decides, not the closest type.
TEST(ComponentLookup, FirstMatchInOrderWithSubclasses) {
  World w;
  GameObject* g = w.CreateObject("g");
  auto* other = g->AddComponent<LookOther>();
  auto* derived = g->AddComponent<LookDerived>();
  auto* base = g->AddComponent<LookBase>();
  GameObject* plain = w.CreateObject("plain");
  auto* onlyBase = plain->AddComponent<LookBase>();
  GameObject* sub = w.CreateObject("sub");
  auto* unregistered = sub->AddComponent<LookUnregistered>();

  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(g->GetComponent<LookBase>(), derived);
    EXPECT_EQ(g->GetComponent<LookDerived>(), derived);
    EXPECT_EQ(g->GetComponents<LookBase>(), (std::vector<LookBase*>{derived, base}));
    // The Marked part may lie at another address than the component itself, so the lookup has to
    // hand back an adjusted pointer.
    EXPECT_EQ(g->GetComponent<Marked>(), static_cast<Marked*>(other));
    EXPECT_EQ(plain->GetComponent<LookBase>(), onlyBase);
    EXPECT_EQ(plain->GetComponent<LookDerived>(), nullptr);
    EXPECT_EQ(plain->GetComponent<LookOther>(), nullptr);
    EXPECT_EQ(sub->GetComponent<LookDerived>(), unregistered);
    EXPECT_EQ(sub->GetComponent<LookUnregistered>(), unregistered);
    // LookDerived on g answers the same Type() as LookUnregistered, so a lookup that trusted
    // Type() alone would wrongly find it here.
    EXPECT_EQ(g->GetComponent<LookUnregistered>(), nullptr);
    // Gathers matches across objects, subclasses included, in the order the objects were made.
    EXPECT_EQ(w.FindObjectsOfType<LookDerived>(), (std::vector<LookDerived*>{derived, unregistered}));
    EXPECT_EQ(w.FindObjectOfType<LookOther>(), other);
  }
}

// The cast index kept beside each component follows the components as they come and go.
template <class T>
std::vector<T*> ByDynamicCast(const GameObject& g) {
  std::vector<T*> out;
  // Asks every component afresh and remembers nothing, which makes it the yardstick for the
  // indexed lookups.
  for (auto& c : g.components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void ExpectAsDynamicCast(const GameObject& g, const char* what) {
  // Checks the list and the single lookup against the same walk: the first match, or null when
  // there is none.
  const auto all = ByDynamicCast<T>(g);
  EXPECT_EQ(g.GetComponents<T>(), all) << what;
  EXPECT_EQ(g.GetComponent<T>(), all.empty() ? nullptr : all.front()) << what;
}

TEST(ComponentLookup, AnswersAsTheCastAsComponentsComeAndGo) {
  struct Case {
    const char* what;
    std::function<void(World&, GameObject&)> act;
  };
  const Case cases[] = {
      {"as made", [](World&, GameObject&) {}},
      {"the first one destroyed", [](World& w, GameObject& g) { w.Destroy(g.GetComponent<LookOther>()); }},
      {"a middle one destroyed", [](World& w, GameObject& g) { w.Destroy(g.GetComponent<LookDerived>()); }},
      {"the last one destroyed", [](World& w, GameObject& g) { w.Destroy(g.GetComponents<LookBase>().back()); }},
      {"destroyed, then one added",
       [](World& w, GameObject& g) {
         // The step finishes the removal before the new component is added, so the newcomer comes
         // last, behind the second LookBase, and does not take the old middle place.
         w.Destroy(g.GetComponent<LookDerived>());
         w.Step(0.1f);
         g.AddComponent<LookDerived>();
       }},
  };
  for (const Case& k : cases) {
    World w;
    GameObject* g = w.CreateObject("g");
    // Types are repeated and mixed so that a removal shifts the later ones: once the first
    // LookOther is gone, the lookup must move on to the fourth component added.
    g->AddComponent<LookOther>();
    g->AddComponent<LookBase>();
    g->AddComponent<LookDerived>();
    g->AddComponent<LookOther>();
    g->AddComponent<LookBase>();
    k.act(w, *g);
    // Carries out the pending destroy; for the case that only adds, it is one ordinary frame.
    w.Step(0.1f);
    ExpectAsDynamicCast<LookBase>(*g, k.what);
    ExpectAsDynamicCast<LookDerived>(*g, k.what);
    ExpectAsDynamicCast<LookOther>(*g, k.what);
    ExpectAsDynamicCast<Marked>(*g, k.what);
  }
}

TEST(ComponentLookup, DestroyedComponentsLeaveTheOthersInOrder) {
  World w;
  GameObject* g = w.CreateObject("g");
  auto* first = g->AddComponent<LookBase>();
  auto* second = g->AddComponent<LookDerived>();
  auto* third = g->AddComponent<LookBase>();
  // Starts the components first, so what is removed below are running ones.
  w.Step(0.02f);
  w.Destroy(first);
  w.Step(0.02f);
  // The middle one is a LookDerived and still counts as a LookBase, so both survivors are listed
  // in their old order.
  EXPECT_EQ(g->GetComponents<LookBase>(), (std::vector<LookBase*>{second, third}));
  w.Destroy(second);
  w.Step(0.02f);
  EXPECT_EQ(g->GetComponent<LookBase>(), third);
  EXPECT_EQ(g->GetComponent<LookDerived>(), nullptr);
}

}  // namespace
