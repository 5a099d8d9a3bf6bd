/*
 * Checks which trigger contacts objects hear of, in what order, and how contacts end. Objects
 * carry a listening component that appends a line to a shared log for each enter or exit, and the
 * tests compare that log with the exact lines expected. Contacts are reported while the world
 * steps, so a test arranges its objects, steps, and only then reads the log. Clearing the log
 * between steps separates the lines of one phase from those of the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Project.h"
#include "engine/World.h"

namespace {

using namespace engine;

// Shared by all probes of all worlds and outlives each test, so it has to be cleared before a new
// test or case starts.
std::vector<std::string> gContactLog;

// Writes "<object> enter|exit <other object or null>" for every contact it hears.
class Probe : public Component {
  LH_COMPONENT(Probe)
 public:
  bool logUpdate = false;
  // Makes the object vanish during a step, after that step's contacts were reported, which leaves
  // the other side with a null collider at the exit.
  bool destroySelfInUpdate = false;
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }
  // The update line shows where Update falls relative to the contact callbacks in the same step.
  void Update() override {
    if (logUpdate) gContactLog.push_back(name() + " update");
    // Asks for the current world because some tests run their objects in a World of their own and
    // not in the fixture's.
    if (destroySelfInUpdate) World::Current().Destroy(&gameObject());
  }

 private:
  void Note(const char* what, Collider2D* other) {
    // The other collider can be null at an exit, when its object was destroyed before the exit was
    // reported.
    gContactLog.push_back(name() + " " + what + " " + (other ? other->name() : "null"));
  }
};

class TriggerContacts : public ::testing::Test {
 protected:
  void SetUp() override {
    gContactLog.clear();
    Project::Load(Json::parse(R"({"layers": ["Default", "UI", "Ground", "Role"]})"));
  }
  // Each object made here also listens, so both sides of a contact show up in the log. Tests that
  // need a deaf object build it themselves.
  GameObject* Box(const std::string& name, Vec2 at, bool trigger) {
    GameObject* g = world.CreateObject(name);
    g->transform().SetPosition(Vec3(at));
    g->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    g->AddComponent<Probe>();
    return g;
  }
  GameObject* Circle(const std::string& name, Vec2 at, float radius, bool trigger) {
    GameObject* g = world.CreateObject(name);
    g->transform().SetPosition(Vec3(at));
    auto* c = g->AddComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    g->AddComponent<Probe>();
    return g;
  }
  void Step() { world.Step(1.f / 60); }

  World world;
};

using Log = std::vector<std::string>;

// The circle spans x = 0.3 to 1.3 and the box ends at 0.5, so they overlap. One trigger is enough
// for both sides to hear, and only A logs its updates.
TEST_F(TriggerContacts, EnterReachesBothObjectsBeforeUpdate) {
  GameObject* a = Box("A", {0, 0}, true);
  Circle("B", {0.8f, 0}, 0.5f, false);
  a->GetComponent<Probe>()->logUpdate = true;
  Step();
  EXPECT_EQ(gContactLog, (Log{"A enter B", "B enter A", "A update"}));
  gContactLog.clear();
  Step();  // a lasting contact is not reported again
  EXPECT_EQ(gContactLog, (Log{"A update"}));
}

TEST_F(TriggerContacts, NeedsATriggerAndARealOverlap) {
  Box("Plain1", {0, 0}, false);
  Box("Plain2", {0.5f, 0}, false);  // overlapping, but neither is a trigger
  // Spans 1.5 to 2.5, and its neighbour starts at 2.5. Both are triggers, so only the lack of a
  // shared area keeps them from a contact.
  Box("Edge", {2, 0}, true);
  Box("Touching", {3, 0}, true);    // shares an edge only
  Step();
  // The message is evaluated only on failure, so front() is never called on an empty log.
  EXPECT_TRUE(gContactLog.empty()) << gContactLog.front();
}

// The boxes are made from right to left and all overlap, so an order taken from their x positions
// would start with B. The pairs must follow creation instead, and within each pair the earlier
// made object hears first.
TEST_F(TriggerContacts, OrderFollowsCreationWhateverThePositions) {
  Box("C", {0.4f, 0}, true);
  Box("A", {0.2f, 0}, true);
  Box("B", {0, 0}, true);
  Step();
  EXPECT_EQ(gContactLog, (Log{"C enter A", "A enter C", "C enter B", "B enter C", "A enter B", "B enter A"}));
}

// How a contact can end, and what each side hears in the next frame.
struct Ending {
  const char* what;
  // Runs between two steps, once the contact has begun.
  std::function<void(World&, GameObject* b)> act;
  Log heard;
};

// Who hears the exit depends on what is left of B. An object that is inactive or destroyed hears
// nothing, so only A reports. When just the collider is disabled or destroyed, B's probe is still
// active and both sides report.
TEST_F(TriggerContacts, EveryWayOfLeavingEndsTheContact) {
  const std::vector<Ending> cases = {
      {"moved away", [](World&, GameObject* b) { b->transform().SetPosition({5, 0, 0}); }, {"A exit B", "B exit A"}},
      {"deactivated", [](World&, GameObject* b) { b->SetActive(false); }, {"A exit B"}},
      {"parent deactivated",
       [](World& w, GameObject* b) {
         GameObject* p = w.CreateObject("P");
         b->transform().SetParent(&p->transform());
         p->SetActive(false);
       },
       {"A exit B"}},
      {"collider disabled", [](World&, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
       {"A exit B", "B exit A"}},
      {"collider destroyed", [](World& w, GameObject* b) { w.Destroy(b->GetComponent<Collider2D>()); },
       {"A exit B", "B exit A"}},
      {"destroyed between frames", [](World& w, GameObject* b) { w.Destroy(b); }, {"A exit B"}},
      // Gone before the physics saw it: the survivor hears of a null collider.
      {"destroyed itself in Update", [](World&, GameObject* b) { b->GetComponent<Probe>()->destroySelfInUpdate = true; },
       {"A exit null"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, so nothing left of the previous A and B can touch the new pair.
    World w;
    gContactLog.clear();
    auto make = [&](const char* n, Vec2 at) {
      GameObject* g = w.CreateObject(n);
      g->transform().SetPosition(Vec3(at));
      g->AddComponent<BoxCollider2D>()->isTrigger = true;
      g->AddComponent<Probe>();
      return g;
    };
    make("A", {0, 0});
    GameObject* b = make("B", {0.5f, 0});
    w.Step(1.f / 60);
    // The contact must exist first; otherwise there would be no end to observe.
    ASSERT_EQ(gContactLog, (Log{"A enter B", "B enter A"}));
    gContactLog.clear();
    c.act(w, b);
    // Two steps are needed for the object that destroys itself in Update: it goes during the
    // first, after the contacts, and A hears of it in the second. The other endings must still
    // give a single exit per listener over both steps.
    w.Step(1.f / 60);
    w.Step(1.f / 60);
    EXPECT_EQ(gContactLog, c.heard);
  }
}

TEST_F(TriggerContacts, ReactivatedObjectEntersAgain) {
  Box("A", {0, 0}, true);
  GameObject* b = Box("B", {0.5f, 0}, true);
  Step();
  b->SetActive(false);
  Step();
  // Drops the exit caused by the deactivation, so that only the new enters are compared.
  gContactLog.clear();
  b->SetActive(true);
  Step();
  EXPECT_EQ(gContactLog, (Log{"A enter B", "B enter A"}));
}

// Needs both changes to be seen. With the scale alone the box ends at 2 and the circle starts at
// 2.5; with the offset alone the circle starts at 1.9 and the box ends at 0.5. Together they
// overlap by 0.1.
TEST_F(TriggerContacts, ShapesFollowScaleAndOffset) {
  GameObject* a = Box("A", {0, 0}, true);
  GameObject* b = Circle("B", {3, 0}, 0.5f, false);
  Step();
  EXPECT_TRUE(gContactLog.empty());
  a->transform().SetLocalScale({4, 1, 1});  // the box now reaches x = 2
  b->GetComponent<Collider2D>()->offset = {-0.6f, 0};  // circle centre at 2.4, radius 0.5
  Step();
  EXPECT_EQ(gContactLog, (Log{"A enter B", "B enter A"}));
}

// A component that handles no contacts: objects holding only such components are not followed.
class Deaf : public engine::Component {
  LH_COMPONENT(Deaf)
};

// Objects that hear no contacts are not followed; one that comes to hear while it already touches
// another hears no enter for that contact (it began before), but hears its end.
TEST_F(TriggerContacts, ListenerAddedWhileTouchingHearsOnlyTheEnd) {
  struct Case {
    const char* what;
    bool bHearsFirst;  // B hears from the start, A comes to hear later
    std::function<void(World&, GameObject* b)> end;
    Log heard;
  };
  const std::vector<Case> cases = {
      {"moved away", false, [](World&, GameObject* b) { b->transform().SetPosition({5, 0, 0}); }, {"A exit B"}},
      {"other destroyed", false, [](World& w, GameObject* b) { w.Destroy(b); }, {"A exit B"}},
      {"both hear, moved away", true, [](World&, GameObject* b) { b->transform().SetPosition({5, 0, 0}); },
       {"A exit B", "B exit A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    gContactLog.clear();
    auto make = [&](const char* n, Vec2 at, bool trigger) {
      GameObject* g = w.CreateObject(n);
      g->transform().SetPosition(Vec3(at));
      g->AddComponent<BoxCollider2D>()->isTrigger = trigger;
      // Gives the object a component that does not listen, so merely having one must not count as
      // hearing.
      g->AddComponent<Deaf>();
      return g;
    };
    GameObject* a = make("A", {0, 0}, true);
    GameObject* b = make("B", {0.5f, 0}, false);
    if (c.bHearsFirst) b->AddComponent<Probe>();
    w.Step(1.f / 60);
    if (c.bHearsFirst) {
      // A already takes part in this contact but has no probe yet, so only B's side is logged.
      ASSERT_EQ(gContactLog, (Log{"B enter A"}));
    }
    gContactLog.clear();
    a->AddComponent<Probe>();
    // Two steps give a late enter the chance to appear; none may, as the contact began before A
    // listened.
    w.Step(1.f / 60);
    w.Step(1.f / 60);
    EXPECT_TRUE(gContactLog.empty()) << gContactLog.front();
    c.end(w, b);
    w.Step(1.f / 60);
    w.Step(1.f / 60);
    EXPECT_EQ(gContactLog, c.heard);
  }
}

// Built without the Box helper, which would add a probe at once. A starts to listen while B is
// still at x = 3, and a step passes before they meet, so this contact begins under A's ears. B has
// no probe and logs nothing.
TEST_F(TriggerContacts, ListenerAddedBeforeTouchingHearsTheEnter) {
  GameObject* a = world.CreateObject("A");
  a->AddComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* b = world.CreateObject("B");
  b->transform().SetPosition({3, 0, 0});
  b->AddComponent<BoxCollider2D>();
  Step();
  a->AddComponent<Probe>();
  Step();
  b->transform().SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(gContactLog, (Log{"A enter B"}));
}

}  // namespace
