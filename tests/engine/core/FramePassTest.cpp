// The frame loop's own lists: each pass (Update, LateUpdate) visits only the components whose type
// declares its hook, and components waiting for Start are looked at again only after something
// that can let them start. Both must call exactly what a walk of every component would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> passLog;

class PassUpdateOnly : public Component {
  LH_COMPONENT(PassUpdateOnly)
 public:
  std::string label;
  void Start() override { passLog.push_back(label + ".Start"); }
  void Update() override { passLog.push_back(label + ".Update"); }
};
class PassLateOnly : public Component {
  LH_COMPONENT(PassLateOnly)
 public:
  std::string label;
  void Start() override { passLog.push_back(label + ".Start"); }
  void LateUpdate() override { passLog.push_back(label + ".LateUpdate"); }
};
class PassBoth : public Component {
  LH_COMPONENT(PassBoth)
 public:
  std::string label;
  void Start() override { passLog.push_back(label + ".Start"); }
  void Update() override { passLog.push_back(label + ".Update"); }
  void LateUpdate() override { passLog.push_back(label + ".LateUpdate"); }
};
LH_REGISTER_COMPONENT(PassUpdateOnly, 10);
LH_REGISTER_COMPONENT(PassLateOnly, -10);
LH_REGISTER_COMPONENT(PassBoth, 0);

enum class PassKind { UpdateOnly, LateOnly, Both };

// One component as a plain walk of all of them would see it.
struct PassUnit {
  std::string label;
  PassKind kind;
  int order;
  Component* c;
  bool started = false;
};

Component* AddPassComponent(GameObject& g, PassKind kind, const std::string& label) {
  switch (kind) {
    case PassKind::UpdateOnly: { auto* c = g.AddComponent<PassUpdateOnly>(); c->label = label; return c; }
    case PassKind::LateOnly: { auto* c = g.AddComponent<PassLateOnly>(); c->label = label; return c; }
    case PassKind::Both: { auto* c = g.AddComponent<PassBoth>(); c->label = label; return c; }
  }
  return nullptr;
}

// What one frame calls, worked out from every unit: Start of the new active ones in execution
// order, then each pass over all started active ones in execution order, then creation order.
std::vector<std::string> PlainFrame(std::vector<PassUnit>& units) {
  std::vector<PassUnit*> live;
  for (auto& u : units)
    if (u.c && u.c->isActiveAndEnabled() && !u.c->destroyPending()) live.push_back(&u);
  std::stable_sort(live.begin(), live.end(), [](PassUnit* a, PassUnit* b) { return a->order < b->order; });
  std::vector<std::string> out;
  for (PassUnit* u : live)
    if (!u->started) {
      out.push_back(u->label + ".Start");
      u->started = true;
    }
  for (PassUnit* u : live)
    if (u->kind != PassKind::LateOnly) out.push_back(u->label + ".Update");
  for (PassUnit* u : live)
    if (u->kind != PassKind::UpdateOnly) out.push_back(u->label + ".LateUpdate");
  return out;
}

TEST(FramePasses, EachPassCallsItsHookInOrderAsComponentsComeAndGo) {
  World w;
  std::vector<PassUnit> units;
  int made = 0;
  auto add = [&](PassKind kind) {
    const std::string label = "u" + std::to_string(made++);
    const int order = kind == PassKind::UpdateOnly ? 10 : kind == PassKind::LateOnly ? -10 : 0;
    units.push_back({label, kind, order, AddPassComponent(*w.CreateObject(label), kind, label)});
  };
  auto unit = [&](const std::string& label) -> PassUnit& {
    return *std::find_if(units.begin(), units.end(), [&](auto& u) { return u.label == label; });
  };
  struct Change {
    const char* what;
    std::function<void()> act;
  };
  const Change changes[] = {
      {"as made",
       [&] {
         for (PassKind k : {PassKind::Both, PassKind::UpdateOnly, PassKind::LateOnly, PassKind::Both})
           add(k);
       }},
      {"nothing changed", [] {}},
      {"newcomers of every kind",
       [&] {
         for (PassKind k : {PassKind::LateOnly, PassKind::UpdateOnly, PassKind::Both}) add(k);
       }},
      {"one of each list disabled",
       [&] {
         unit("u0").c->SetEnabled(false);
         unit("u2").c->SetEnabled(false);
       }},
      {"an object made inactive", [&] { unit("u1").c->gameObject().SetActive(false); }},
      {"enabled and active again",
       [&] {
         unit("u0").c->SetEnabled(true);
         unit("u1").c->gameObject().SetActive(true);
       }},
      {"destroyed from both lists",
       [&] {
         w.Destroy(&unit("u3").c->gameObject());
         unit("u3").c = nullptr;
         w.Destroy(unit("u4").c);
         unit("u4").c = nullptr;
       }},
      {"a newcomer after destroys", [&] { add(PassKind::Both); }},
      {"nothing changed again", [] {}},
  };
  for (const Change& change : changes) {
    change.act();
    const auto expected = PlainFrame(units);
    passLog.clear();
    w.Step(0.02f);
    EXPECT_EQ(passLog, expected) << change.what;
  }
}

// A component that cannot start yet waits; whatever lets it start, it starts in the next frame,
// with the others able then in execution order; one destroyed while waiting never starts.
TEST(FramePasses, WaitingComponentsStartOnceAnythingLetsThem) {
  struct Case {
    const char* what;
    std::function<void(World&, GameObject& parent, Component& c)> hold, release;
  };
  const Case cases[] = {
      {"disabled, then enabled", [](World&, GameObject&, Component& c) { c.SetEnabled(false); },
       [](World&, GameObject&, Component& c) { c.SetEnabled(true); }},
      {"its object inactive, then active", [](World&, GameObject&, Component& c) { c.gameObject().SetActive(false); },
       [](World&, GameObject&, Component& c) { c.gameObject().SetActive(true); }},
      {"its parent inactive, then active", [](World&, GameObject& p, Component&) { p.SetActive(false); },
       [](World&, GameObject& p, Component&) { p.SetActive(true); }},
      {"moved out from under an inactive parent", [](World&, GameObject& p, Component&) { p.SetActive(false); },
       [](World&, GameObject&, Component& c) { c.transform().SetParent(nullptr); }},
      {"disabled, then destroyed", [](World&, GameObject&, Component& c) { c.SetEnabled(false); },
       [](World& w, GameObject&, Component& c) { w.Destroy(&c); }},
      {"its object inactive, then destroyed", [](World&, GameObject&, Component& c) { c.gameObject().SetActive(false); },
       [](World& w, GameObject&, Component& c) { w.Destroy(&c.gameObject()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    World w;
    GameObject* parent = w.CreateObject("parent");
    GameObject* g = w.CreateObject("waiting", parent);
    auto* waiting = g->AddComponent<PassUpdateOnly>();
    waiting->label = "waiting";
    auto* other = w.CreateObject("other")->AddComponent<PassBoth>();
    other->label = "other";
    k.hold(w, *parent, *waiting);
    other->SetEnabled(false);
    passLog.clear();
    for (int frame = 0; frame < 3; ++frame) w.Step(0.02f);
    EXPECT_TRUE(passLog.empty());
    // Able in the same frame: the lower execution order starts first, whatever the queue's order.
    const bool destroys = std::string(k.what).ends_with("destroyed");
    k.release(w, *parent, *waiting);
    other->SetEnabled(true);
    w.Step(0.02f);
    if (destroys)
      EXPECT_EQ(passLog, (std::vector<std::string>{"other.Start", "other.Update", "other.LateUpdate"}));
    else
      EXPECT_EQ(passLog, (std::vector<std::string>{"other.Start", "waiting.Start", "other.Update", "waiting.Update",
                                                   "other.LateUpdate"}));
    passLog.clear();
    w.Step(0.02f);
    EXPECT_EQ(std::count_if(passLog.begin(), passLog.end(), [](auto& e) { return e.ends_with(".Start"); }), 0);
  }
}

}  // namespace
