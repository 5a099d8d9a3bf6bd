// An animator resolves its controller's names once and must still follow the controller when
// its fields change afterwards: each case plays the changed controller and a fresh copy of it
// (which resolves them anew) side by side and compares the two animators bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>

#include "engine/Animator.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::shared_ptr<AnimatorController> PlannedController() {
  auto c = std::make_shared<AnimatorController>();
  c->SetDefaultState("idle");
  c->SetParameters({{"walk", false, false}, {"hit", true, false}, {"die", false, false}});
  c->SetStates({{"idle", 1, true, {}}, {"walk", 0.8f, true, {}}, {"fight", 0.5f, false, {}}, {"die", 1, false, {}}});
  c->SetTransitions({{"idle", "walk", {{"walk", true}}, false, 1},
                     {"walk", "idle", {{"walk", false}}, false, 1},
                     {"idle", "fight", {{"hit", true}}, false, 1},
                     {"fight", "idle", {}, true, 1},
                     {"*", "die", {{"die", true}}, false, 1}});
  return c;
}

// A controller's list changed where it stands: a copy edited and set back.
void EditPlannedStates(AnimatorController& c, const std::function<void(std::vector<AnimatorState>&)>& edit) {
  auto v = c.states();
  edit(v);
  c.SetStates(std::move(v));
}
void EditPlannedTransitions(AnimatorController& c, const std::function<void(std::vector<AnimatorTransition>&)>& edit) {
  auto v = c.transitions();
  edit(v);
  c.SetTransitions(std::move(v));
}
void EditPlannedParameters(AnimatorController& c, const std::function<void(std::vector<AnimatorParameter>&)>& edit) {
  auto v = c.parameters();
  edit(v);
  c.SetParameters(std::move(v));
}

void ExpectSameAnimator(const Animator& a, const Animator& b, const std::string& at) {
  EXPECT_EQ(a.state(), b.state()) << at;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(a.stateTime), std::bit_cast<std::uint32_t>(b.stateTime)) << at;
  EXPECT_EQ(a.parameters(), b.parameters()) << at;
}

// Renames a transition's target when its event fires, and gives the copy animator a fresh copy
// of the changed controller, in the middle of the animators' pass.
class RetargetOnHit : public Component {
  LH_COMPONENT(RetargetOnHit)
 public:
  std::shared_ptr<AnimatorController> controller;
  Animator* copy = nullptr;
  static void Methods(MethodList<RetargetOnHit>& m) { m("Retarget", &RetargetOnHit::Retarget); }
  void Retarget(int) {
    EditPlannedTransitions(*controller, [](auto& t) { t[3].to = "die"; });
    copy->runtimeAnimatorController = std::make_shared<AnimatorController>(*controller);
  }
};
LH_REGISTER_COMPONENT(RetargetOnHit);

}  // namespace

TEST(AnimatorPlan, FollowsEveryChangeOfTheControllerNames) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> before;  // brings the animator where the change matters
    std::function<void(AnimatorController&)> change;
  };
  const Case cases[] = {
      {"the current state renamed", {}, [](auto& c) { EditPlannedStates(c, [](auto& s) { s[0].name = "rest"; }); }},
      {"states reordered", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedStates(c, [](auto& s) { std::swap(s[0], s[1]); }); }},
      {"an earlier state of the same name", {},
       [](auto& c) { EditPlannedStates(c, [](auto& s) { s.insert(s.begin(), AnimatorState{"idle", 0.25f, false, {}}); }); }},
      {"a target renamed", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t[0].to = "die"; }); }},
      {"a source renamed", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t[0].from = "walk"; }); }},
      {"a source becomes any state", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t[1].from = "*"; }); }},
      {"a target that is no state", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t[0].to = "run"; }); }},
      {"a state named as any state", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) {
         EditPlannedStates(c, [](auto& s) { s[1].name = "*"; });
         EditPlannedTransitions(c, [](auto& t) { t[0].to = "*"; });
       }},
      {"transitions reordered", [](Animator& a) { a.SetBool("walk", true); a.SetTrigger("hit"); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { std::swap(t[0], t[2]); }); }},
      {"a transition removed", [](Animator& a) { a.SetBool("die", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t.pop_back(); }); }},
      {"a bool becomes a trigger", [](Animator& a) { a.SetBool("walk", true); },
       [](auto& c) { EditPlannedParameters(c, [](auto& p) { p[0].trigger = true; }); }},
      {"a condition names another parameter", [](Animator& a) { a.SetBool("die", true); },
       [](auto& c) { EditPlannedTransitions(c, [](auto& t) { t[0].conditions[0].parameter = "die"; }); }},
      {"a parameter renamed", [](Animator& a) { a.SetTrigger("hit"); },
       [](auto& c) { EditPlannedParameters(c, [](auto& p) { p[1].name = "struck"; }); }},
      {"the default state changed", [](Animator& a) { a.SetState("gone"); }, [](auto& c) { c.SetDefaultState("walk"); }},
      {"the default state is no state", [](Animator& a) { a.SetState("gone"); }, [](auto& c) { c.SetDefaultState("gone"); }},
  };
  for (const Case& k : cases) {
    World world;
    auto changed = PlannedController();
    Animator* a = world.CreateObject("changed")->AddComponent<Animator>();
    Animator* b = world.CreateObject("fresh")->AddComponent<Animator>();
    a->runtimeAnimatorController = changed;
    for (int i = 0; i < 3; ++i) world.Step(0.125f);  // the changed controller's names are resolved
    if (k.before) k.before(*a);
    k.change(*changed);
    b->runtimeAnimatorController = std::make_shared<AnimatorController>(*changed);
    b->SetState(a->state());
    b->stateTime = a->stateTime;
    b->SetParameters(a->parameters());
    for (int i = 0; i < 4; ++i) {
      world.Step(0.125f);
      ExpectSameAnimator(*a, *b, std::string(k.what) + ", frame " + std::to_string(i));
    }
  }
}

TEST(AnimatorPlan, FollowsAChangeMadeByAnEventHandlerInTheSamePass) {
  World world;
  auto shared = PlannedController();
  EditPlannedStates(*shared, [](auto& s) { s[2].events = {{0.5f, "Retarget", 0}}; });
  GameObject* first = world.CreateObject("first");
  Animator* hitter = first->AddComponent<Animator>();
  auto* handler = first->AddComponent<RetargetOnHit>();
  Animator* a = world.CreateObject("second")->AddComponent<Animator>();
  Animator* b = world.CreateObject("copy")->AddComponent<Animator>();
  handler->controller = shared;
  handler->copy = b;
  hitter->runtimeAnimatorController = a->runtimeAnimatorController = b->runtimeAnimatorController = shared;
  world.Step(0.125f);
  hitter->Play("fight");
  a->Play("fight");
  b->Play("fight");
  // In frame 5 fight reaches its end: the first animator's handler changes where fight goes, and
  // the two later animators take the changed transition in that same pass.
  for (int i = 0; i < 6; ++i) {
    world.Step(0.125f);
    ExpectSameAnimator(*a, *b, "frame " + std::to_string(i));
  }
  EXPECT_EQ(a->state(), "die");
}

namespace {
// Replaces its controller's states from an animation event (each one a little longer).
class StretchOnEvent : public Component {
  LH_COMPONENT(StretchOnEvent)
 public:
  std::vector<std::string>* log = nullptr;
  static void Methods(MethodList<StretchOnEvent>& m) { m("Stretch", &StretchOnEvent::Stretch); }
  void Stretch(int i) {
    log->push_back("stretch" + std::to_string(i));
    auto& c = *gameObject().GetComponent<Animator>()->runtimeAnimatorController;
    EditPlannedStates(c, [](auto& s) { s[0].length += 1; });
  }
};
LH_REGISTER_COMPONENT(StretchOnEvent);
}  // namespace

// The events of a state cannot go on once a handler replaced the states they belong to: the
// rest of the frame is dropped, and the next frame plays the new states.
TEST(AnimatorPlan, StopsTheFrameWhenAHandlerReplacesTheStates) {
  World world;
  auto c = PlannedController();
  EditPlannedStates(*c, [](auto& s) { s[0].events = {{0.25f, "Stretch", 1}, {0.5f, "Stretch", 2}}; });
  GameObject* go = world.CreateObject("unit");
  Animator* a = go->AddComponent<Animator>();
  std::vector<std::string> log;
  go->AddComponent<StretchOnEvent>()->log = &log;
  a->runtimeAnimatorController = c;
  world.Step(0.75f);  // both events crossed; the first replaces the states
  EXPECT_EQ(log, std::vector<std::string>({"stretch1"}));
  EXPECT_EQ(a->stateTime, 0.25f);
  world.Step(0.5f);  // the second event, which stops this frame at its time in turn
  EXPECT_EQ(log, std::vector<std::string>({"stretch1", "stretch2"}));
  EXPECT_EQ(a->stateTime, 0.5f);
}

namespace {
// Gives its animator another controller from an animation event, dropping the one playing.
class SwapOnEvent : public Component {
  LH_COMPONENT(SwapOnEvent)
 public:
  std::vector<std::string>* log = nullptr;
  std::shared_ptr<AnimatorController> next;
  static void Methods(MethodList<SwapOnEvent>& m) { m("Swap", &SwapOnEvent::Swap); }
  void Swap(int i) {
    log->push_back("swap" + std::to_string(i));
    if (next) gameObject().GetComponent<Animator>()->runtimeAnimatorController = std::move(next);
  }
};
LH_REGISTER_COMPONENT(SwapOnEvent);
}  // namespace

// A handler may drop the animator's only hold on the controller playing: the advance it was in
// goes on with that controller's events (kept alive until the update ends), the frame stops
// after it, and the next frame plays the new controller.
TEST(AnimatorPlan, KeepsTheControllerPlayingWhenAHandlerReplacesIt) {
  World world;
  auto first = PlannedController();
  EditPlannedStates(*first, [](auto& s) { s[0].events = {{0.25f, "Swap", 1}, {0.5f, "Swap", 2}}; });
  auto second = PlannedController();
  EditPlannedStates(*second, [](auto& s) { s[0].events = {{0.25f, "Swap", 3}}; });
  GameObject* go = world.CreateObject("unit");
  Animator* a = go->AddComponent<Animator>();
  std::vector<std::string> log;
  auto* swap = go->AddComponent<SwapOnEvent>();
  swap->log = &log;
  swap->next = second;
  std::weak_ptr<AnimatorController> firstAlive = first;
  a->runtimeAnimatorController = std::move(first);
  second.reset();
  world.Step(0.75f);  // both events crossed; the first hands over the controller
  EXPECT_TRUE(firstAlive.expired());
  EXPECT_EQ(log, std::vector<std::string>({"swap1", "swap2"}));
  EXPECT_EQ(a->state(), "idle");
  EXPECT_EQ(a->stateTime, 0.75f);
  world.Step(0.75f);  // the new controller's idle, from 0.75: its event comes in the next cycle
  EXPECT_EQ(log, std::vector<std::string>({"swap1", "swap2", "swap3"}));
  EXPECT_EQ(a->stateTime, 1.5f);
}

TEST(AnimatorPlan, FillsTheDefaultsOfParametersNotSetYet) {
  using Params = std::map<std::string, bool>;
  struct Case {
    const char* what;
    std::vector<AnimatorParameter> declared;
    Params before;
  };
  const Case cases[] = {
      {"none set", {{"walk", false, true}, {"die", false, false}, {"hit", true, false}}, {}},
      {"some set", {{"walk", false, true}, {"die", false, false}, {"hit", true, false}}, {{"die", true}}},
      {"others of the animator's own between them", {{"b", false, true}, {"d", false, true}},
       {{"a", false}, {"c", false}, {"e", false}}},
      {"one name twice: the first default holds", {{"x", false, true}, {"x", false, false}, {"a", false, true}}, {}},
      {"all set already", {{"walk", false, true}, {"die", false, true}}, {{"die", false}, {"walk", false}}},
  };
  for (const Case& k : cases) {
    World world;
    auto c = PlannedController();
    c->SetParameters(k.declared);
    Animator* a = world.CreateObject("a")->AddComponent<Animator>();
    a->runtimeAnimatorController = c;
    a->SetParameters(k.before);
    Params expected = k.before;
    for (auto& p : k.declared) expected.try_emplace(p.name, p.defaultValue);
    a->Update(0);
    EXPECT_EQ(a->parameters(), expected) << k.what;
  }
}

namespace {
// Changes the animator's parameters from an animation event, in the middle of its advance.
class ChangeParametersOnEvent : public Component {
  LH_COMPONENT(ChangeParametersOnEvent)
 public:
  std::function<void(Animator&)> change;
  static void Methods(MethodList<ChangeParametersOnEvent>& m) { m("Change", &ChangeParametersOnEvent::Change); }
  void Change(int) { change(*gameObject().GetComponent<Animator>()); }
};
LH_REGISTER_COMPONENT(ChangeParametersOnEvent);
}  // namespace

// The conditions tried after a handler ran read the parameters as the handler left them, also
// when it removed or replaced their entries (then the controller's default counts).
TEST(AnimatorPlan, ReadsTheParametersAsAnEventHandlerLeftThem) {
  using Params = std::map<std::string, bool>;
  struct Case {
    const char* what;
    std::function<void(Animator&)> change;
    const char* state;  // after the frame in which the handler ran
    Params after;
  };
  const Case cases[] = {
      {"nothing changed", [](Animator&) {}, "idle", {{"hit", false}, {"walk", false}}},
      {"set", [](Animator& a) { a.SetBool("walk", true); }, "walk", {{"hit", false}, {"walk", true}}},
      {"removed: its default holds", [](Animator& a) {
         Params p = a.parameters();
         p.erase("walk");
         a.SetParameters(p);
       }, "walk", {{"hit", false}}},
      {"all removed", [](Animator& a) { a.SetParameters({}); }, "walk", {}},
      {"the map replaced", [](Animator& a) { a.SetParameters({{"walk", false}, {"zz", true}}); }, "idle",
       {{"walk", false}, {"zz", true}}},
      {"the map replaced, a trigger set: consumed", [](Animator& a) { a.SetParameters({{"hit", true}, {"walk", false}}); },
       "fight", {{"hit", false}, {"walk", false}}},
  };
  for (const Case& k : cases) {
    World world;
    auto c = std::make_shared<AnimatorController>();
    c->SetDefaultState("idle");
    c->SetParameters({{"walk", false, true}, {"hit", true, false}});
    c->SetStates({{"idle", 1, true, {{0.5f, "Change", 0}}}, {"walk", 1, true, {}}, {"fight", 1, false, {}}});
    c->SetTransitions({{"idle", "walk", {{"walk", true}}, false, 1}, {"idle", "fight", {{"hit", true}}, false, 1}});
    GameObject* go = world.CreateObject("unit");
    Animator* a = go->AddComponent<Animator>();
    go->AddComponent<ChangeParametersOnEvent>()->change = k.change;
    a->runtimeAnimatorController = c;
    a->SetBool("walk", false);
    world.Step(0.25f);  // enters idle, before the event
    ASSERT_EQ(a->state(), "idle") << k.what;
    world.Step(0.5f);  // the event fires, then the transitions are tried again
    EXPECT_EQ(a->state(), k.state) << k.what;
    EXPECT_EQ(a->parameters(), k.after) << k.what;
  }
}

// An animator keeps the entries it found in its parameters from frame to frame (those of its
// plan, and one per AnimatorParameterName). Each case changes the parameters or the controller
// once they are kept; every frame the animator must then do what one made anew from its fields
// (which finds everything afresh) does, while "walk" is set through a name object.
TEST(AnimatorPlan, KeptParameterEntriesFollowEveryChange) {
  using Params = std::map<std::string, bool>;
  static const AnimatorParameterName kWalk("walk");
  struct Case {
    const char* what;
    std::function<void(Animator&)> change;
    bool clone = false;  // then goes on with a clone of the object
  };
  const Case cases[] = {
      {"nothing", [](Animator&) {}},
      {"a parameter added", [](Animator& a) { a.SetBool("zz", true); }},
      {"walk set by its name's text", [](Animator& a) { a.SetBool("walk", false); }},
      {"another name object set", [](Animator& a) {
         static const AnimatorParameterName kOther("zz");
         a.SetBool(kOther, true);
       }},
      {"the same map written again", [](Animator& a) { a.SetParameters(a.parameters()); }},
      {"the map replaced, walk kept", [](Animator& a) { a.SetParameters({{"walk", true}}); }},
      {"the map replaced without walk", [](Animator& a) { a.SetParameters({{"hit", true}}); }},
      {"the map emptied", [](Animator& a) { a.SetParameters({}); }},
      {"the controller swapped, its parameters in another order",
       [](Animator& a) {
         auto c = std::make_shared<AnimatorController>(*a.runtimeAnimatorController);
         c->SetParameters({{"die", false, false}, {"hit", true, false}, {"walk", false, true}});
         a.runtimeAnimatorController = c;
       }},
      {"the controller's walk renamed in place",
       [](Animator& a) {
         EditPlannedParameters(*a.runtimeAnimatorController, [](auto& p) { p[0].name = "stroll"; });
         EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) { t[1].conditions[0].parameter = "stroll"; });
       }},
      {"the object cloned", [](Animator&) {}, true},
  };
  const bool walks[] = {true, true, false, true, false, false, true, true};
  for (const Case& k : cases) {
    World world;
    Animator* a = world.CreateObject("kept")->AddComponent<Animator>();
    a->runtimeAnimatorController = PlannedController();
    Animator* original = a;
    Params originalAfter;
    for (int i = 0; i < 8; ++i) {
      const std::string at = std::string(k.what) + ", frame " + std::to_string(i);
      if (i == 3) {
        k.change(*a);
        if (k.clone) a = world.Instantiate(a->gameObject())->GetComponent<Animator>();
        originalAfter = original->parameters();
      }
      Animator* plain = world.CreateObject("plain")->AddComponent<Animator>();
      plain->runtimeAnimatorController = std::make_shared<AnimatorController>(*a->runtimeAnimatorController);
      plain->SetState(a->state());
      plain->stateTime = a->stateTime;
      plain->SetParameters(a->parameters());
      a->SetBool(kWalk, walks[i]);
      plain->SetBool("walk", walks[i]);
      a->Update(0.125f);
      plain->Update(0.125f);
      ExpectSameAnimator(*a, *plain, at);
      EXPECT_EQ(a->GetBool("walk"), walks[i]) << at;
    }
    if (k.clone) {
      EXPECT_EQ(original->parameters(), originalAfter) << k.what << ": the original is left alone";
    }
  }
}

// An animator keeps, from frame to frame, which transitions out of its state have conditions
// that hold; they are found again when the plan, the state or a parameter changes. Each case
// brings the animator to a state (`before`), lets it keep that for a few frames, then changes
// something once; every frame the animator must do what one made anew from its fields does.
TEST(AnimatorPlan, KeptOpenTransitionsFollowEveryChange) {
  static const AnimatorParameterName kWalkName("walk");
  struct Case {
    const char* what;
    std::function<void(Animator&)> before;
    std::function<void(Animator&)> change;
    bool clone = false;  // then goes on with a clone of the object
  };
  auto walking = [](Animator& a) { a.SetBool("walk", true); };
  auto fighting = [](Animator& a) { a.SetTrigger("hit"); };
  auto none = [](Animator&) {};
  const Case cases[] = {
      {"nothing", none, none},
      {"a bool set by its text", none, walking},
      {"a bool set by a name object", none, [](Animator& a) { a.SetBool(kWalkName, true); }},
      {"a bool set to the value it has", walking, [](Animator& a) { a.SetBool(kWalkName, true); }},
      {"a bool cleared while walking", walking, [](Animator& a) { a.SetBool("walk", false); }},
      {"a trigger set", none, fighting},
      {"a trigger set and reset", none, [](Animator& a) { a.SetTrigger("hit"); a.ResetTrigger("hit"); }},
      {"the map replaced", none, [](Animator& a) { a.SetParameters({{"walk", true}}); }},
      {"the map replaced without the bool that holds", walking, [](Animator& a) { a.SetParameters({}); }},
      {"a parameter no condition reads", none, [](Animator& a) { a.SetBool("zz", true); }},
      {"the state written", none, [](Animator& a) { a.SetState("walk"); }},
      {"the state written to no state", walking, [](Animator& a) { a.SetState("gone"); }},
      {"the state written to the one it has", walking, [](Animator& a) { a.SetState(std::string("walk")); }},
      {"a state played", walking, [](Animator& a) { a.Play("fight"); }},
      {"the state's time written", fighting, [](Animator& a) { a.stateTime = 0.45f; }},
      {"a condition's value flipped", walking,
       [](Animator& a) { EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) { t[1].conditions[0].value = true; }); }},
      {"an exit time moved", fighting,
       [](Animator& a) { EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) { t[3].exitTime = 0.75f; }); }},
      {"an exit time given to a transition", walking,
       [](Animator& a) {
         EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) {
           t[1].conditions.clear();
           t[1].hasExitTime = true;
         });
       }},
      {"an exit time taken away", fighting,
       [](Animator& a) { EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) { t[3].hasExitTime = false; }); }},
      {"the state's length changed", fighting,
       [](Animator& a) { EditPlannedStates(*a.runtimeAnimatorController, [](auto& s) { s[2].length = 0.2f; }); }},
      {"a condition added", walking,
       [](Animator& a) {
         EditPlannedTransitions(*a.runtimeAnimatorController, [](auto& t) { t[4].conditions = {{"walk", true}}; });
       }},
      {"the controller swapped for a copy", walking,
       [](Animator& a) { a.runtimeAnimatorController = std::make_shared<AnimatorController>(*a.runtimeAnimatorController); }},
      {"the object cloned", walking, none, true},
  };
  for (const Case& k : cases) {
    World world;
    Animator* a = world.CreateObject("kept")->AddComponent<Animator>();
    a->runtimeAnimatorController = PlannedController();
    for (int i = 0; i < 12; ++i) {
      const std::string at = std::string(k.what) + ", frame " + std::to_string(i);
      if (i == 1) k.before(*a);
      if (i == 4) {
        k.change(*a);
        if (k.clone) a = world.Instantiate(a->gameObject())->GetComponent<Animator>();
      }
      Animator* plain = world.CreateObject("plain")->AddComponent<Animator>();
      plain->runtimeAnimatorController = std::make_shared<AnimatorController>(*a->runtimeAnimatorController);
      plain->SetState(a->state());
      plain->stateTime = a->stateTime;
      plain->SetParameters(a->parameters());
      a->Update(0.125f);
      plain->Update(0.125f);
      ExpectSameAnimator(*a, *plain, at);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(a->NormalizedTime()), std::bit_cast<std::uint32_t>(plain->NormalizedTime())) << at;
    }
  }
}
