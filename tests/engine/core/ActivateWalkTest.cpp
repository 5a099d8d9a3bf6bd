// Activating a subtree wakes each object's components and then the children it had when its own
// components were done, depth first; hooks that build, move or activate objects along the way
// start walks of their own inside it. Each case changes the hierarchy from one Awake; the order
// of the hooks is the walk's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"

using namespace engine;

namespace {

// One list for the probes of all objects, so its order is the order of hooks across the hierarchy.
// It outlives a single case, hence the clear before each activation.
std::vector<std::string> gWalkEvents;

class WalkProbe : public Component {
  LH_COMPONENT(WalkProbe)
 public:
  // Runs between this probe's Awake entry and its OnEnable entry, so whatever it wakes at once is
  // logged between those two.
  std::function<void(WalkProbe&)> onAwake;
  void Awake() override {
    gWalkEvents.push_back(gameObject().name + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { gWalkEvents.push_back(gameObject().name + ".OnEnable"); }
};
LH_REGISTER_COMPONENT(WalkProbe);

// An inactive top-level object "a" with children b (holding b1, b2), c and d, each with a probe.
struct WalkTree {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  GameObject* d = nullptr;
};

WalkProbe* WalkProbeOn(GameObject* g) { return g->GetComponent<WalkProbe>(); }

// Under an active parent, or with none, AddComponent wakes the probe before this returns; under an
// inactive parent the hooks wait for the activation.
GameObject* WalkProbed(World& w, const std::string& name, GameObject* parent) {
  GameObject* g = w.CreateObject(name, parent);
  g->AddComponent<WalkProbe>();
  return g;
}

WalkTree BuildWalkTree(World& w) {
  WalkTree t;
  t.a = w.CreateObject("a");
  // Switched off before any probe is attached, so building the tree runs no hooks.
  t.a->SetActive(false);
  t.a->AddComponent<WalkProbe>();
  t.b = WalkProbed(w, "b", t.a);
  WalkProbed(w, "b1", t.b);
  WalkProbed(w, "b2", t.b);
  t.c = WalkProbed(w, "c", t.a);
  t.d = WalkProbed(w, "d", t.a);
  return t;
}

struct WalkCase {
  const char* name;
  std::function<void(World& w, WalkTree& t)> arrange;
  std::vector<std::string> expected;
};

// googletest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const WalkCase kWalkCases[] = {
    {"nothing changes",
     [](World&, WalkTree&) {},
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable",
      "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}},
    {"an Awake builds a child of its own object (woken at once, and not again)",
     [](World& w, WalkTree& t) {
       // bNew is already among b's children when b's own components are done, so the walk meets it
       // again, but it is awake by then and logs nothing more.
       WalkProbeOn(t.b)->onAwake = [&w](WalkProbe& p) { WalkProbed(w, "bNew", &p.gameObject()); };
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "bNew.Awake", "bNew.OnEnable", "b.OnEnable", "b1.Awake", "b1.OnEnable",
      "b2.Awake", "b2.OnEnable", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}},
    {"an Awake builds a subtree elsewhere while the walk is deep inside",
     [](World& w, WalkTree& t) {
       // The first child of b is b1, two levels below a. x, x1 and x2 wake one by one as they are
       // built, all before b1.OnEnable, and then the outer walk goes on to b2 as if nothing had
       // happened.
       WalkProbeOn(t.b->children()[0].get())->onAwake = [&w](WalkProbe&) {
         GameObject* x = WalkProbed(w, "x", nullptr);
         WalkProbed(w, "x1", x);
         WalkProbed(w, "x2", x);
       };
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b1.Awake", "x.Awake", "x.OnEnable", "x1.Awake",
      "x1.OnEnable", "x2.Awake", "x2.OnEnable", "b1.OnEnable", "b2.Awake", "b2.OnEnable", "c.Awake", "c.OnEnable",
      "d.Awake", "d.OnEnable"}},
    {"an Awake moves a later sibling away (the walk still wakes it there)",
     [](World& w, WalkTree& t) {
       GameObject* d = t.d;
       // By b's Awake, a's own components are done and its children b, c and d are already settled
       // for the walk. So d keeps its turn after c although its parent is now "away", which has no
       // probe and logs nothing.
       WalkProbeOn(t.b)->onAwake = [&w, d](WalkProbe&) { d->transform().SetParent(&w.CreateObject("away")->transform()); };
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable",
      "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"}},
    {"an Awake activates an inactive later sibling's subtree",
     [](World& w, WalkTree& t) {
       // With its own flag off, c would stay asleep when a is activated. The SetActive(true) in
       // b's Awake wakes c and c1 before b.OnEnable, and the outer walk later passes from b2 to d
       // without waking them twice.
       t.c->SetActive(false);
       WalkProbed(w, "c1", t.c);
       GameObject* c = t.c;
       WalkProbeOn(t.b)->onAwake = [c](WalkProbe&) { c->SetActive(true); };
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "c.Awake", "c.OnEnable", "c1.Awake", "c1.OnEnable", "b.OnEnable",
      "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable", "d.Awake", "d.OnEnable"}},
};

class WorldActivateWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WorldActivateWalk, HooksRunInTheWalksOrder) {
  const WalkCase& c = GetParam();
  World w;
  WalkTree t = BuildWalkTree(w);
  c.arrange(w, t);
  gWalkEvents.clear();
  // The hooks run inside this call, so the list is complete when it returns, without a Step.
  t.a->SetActive(true);
  EXPECT_EQ(gWalkEvents, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldActivateWalk, ::testing::ValuesIn(kWalkCases));

}  // namespace
