// Animator: events at their times under different speeds, exit-time and any-state transitions.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/World.h"

using namespace engine;

namespace {

class EventLog : public Component {
  LH_COMPONENT(EventLog)
 public:
  std::vector<std::string> log;
  static void Methods(MethodList<EventLog>& m) { m("Hit", &EventLog::Hit); }
  void Hit(int i) { log.push_back("hit" + std::to_string(i) + "@" + std::to_string(World::Current().frameCount())); }
};
LH_REGISTER_COMPONENT(EventLog);

std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>();
  c->SetDefaultState("idle");
  c->SetParameters({{"die", false, false}});
  AnimatorState idle{"idle", 1, true, {}};
  AnimatorState fight{"fight1", 0.5f, false, {{0.25f, "Hit", 3}}};
  AnimatorState die{"die", 1, false, {}};
  c->SetStates({idle, fight, die});
  c->SetTransitions({{"fight1", "idle", {}, true, 1}, {"*", "die", {{"die", true}}, false, 1}});
  return c;
}

struct Rig {
  World world;
  GameObject* go = world.CreateObject("body");
  Animator* anim = go->AddComponent<Animator>();
  EventLog* log = go->AddComponent<EventLog>();
  Rig() { anim->runtimeAnimatorController = Controller(); }
};

}  // namespace

TEST(Animator, EventFiresAtItsTimeScaledBySpeed) {
  struct Case { float speed; int frames; std::vector<std::string> expect; };
  // 0.1 s frames after frame 1: the event at 0.25 s fires in frame 4 at speed 1 (0.3 s played),
  // in frame 3 at speed 2 (0.4 s), never at speed 0.
  for (const Case& c : {Case{1, 6, {"hit3@4"}}, Case{2, 6, {"hit3@3"}}, Case{0, 6, {}}}) {
    Rig r;
    r.world.Step(0.1f);
    r.anim->Play("fight1");
    r.anim->speed = c.speed;
    r.log->log.clear();
    for (int i = 0; i < c.frames - 1; ++i) r.world.Step(0.1f);
    EXPECT_EQ(r.log->log, c.expect) << "speed " << c.speed;
  }
}

TEST(Animator, ExitTimeReturnsAndAnyStateTakesOver) {
  Rig r;
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state(), "idle");
  r.anim->Play("fight1");
  for (int i = 0; i < 4; ++i) r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state(), "fight1");
  EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-4);
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state(), "idle");
  r.anim->SetBool("die", true);
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state(), "die");
  r.world.Step(0.1f);
  EXPECT_EQ(r.anim->state(), "die");  // any-state does not re-enter itself
}

// ---- a controller authored as content -------------------------------------------------------

#include "engine/AssetStore.h"
#include "engine/Dump.h"

namespace {

const char* kUnitController = R"({"type": "AnimatorController", "defaultState": "idle",
  "parameters": [{"name": "run"}, {"name": "die"}, {"name": "hit", "trigger": true}],
  "states": [
    {"name": "idle", "length": 0.5, "loop": true,
     "events": [{"time": 0, "method": "Void", "int": 0}, {"time": 0.5, "method": "Void", "int": 1}]},
    {"name": "run", "length": 1, "loop": true},
    {"name": "fight1", "length": 1,
     "events": [{"time": 1, "method": "Skill", "int": 9}, {"time": 0, "method": "Skill", "int": 0},
                {"time": 0.5, "method": "Skill", "int": 1}]},
    {"name": "leap", "length": 1,
     "events": [{"time": 0.25, "method": "Jump"}, {"time": 0.375, "method": "Skill", "int": 5}]},
    {"name": "hurt", "length": 0.3},
    {"name": "die", "length": 0.5, "events": [{"time": 0.5, "method": "Void", "int": 7}]}],
  "transitions": [
    {"from": "idle", "to": "run", "conditions": [{"parameter": "run"}]},
    {"from": "run", "to": "idle", "conditions": [{"parameter": "run", "value": false}]},
    {"from": "fight1", "to": "idle", "hasExitTime": true, "exitTime": 1},
    {"from": "hurt", "to": "idle", "hasExitTime": true},
    {"from": "*", "to": "hurt", "conditions": [{"parameter": "hit"}]},
    {"from": "*", "to": "die", "conditions": [{"parameter": "die"}]}]})";

// Frames of 1/8 s keep the sums of frame times exact.
constexpr float kDt = 0.125f;

class BodyLog : public Component {
  LH_COMPONENT(BodyLog)
 public:
  std::vector<std::string> log;
  static void Methods(MethodList<BodyLog>& m) {
    m("Skill", &BodyLog::Skill);
    m("Void", &BodyLog::Void);
    m("Jump", &BodyLog::Jump);
  }
  void Skill(int i) { Note("Skill", i); }
  void Void(int i) { Note("Void", i); }
  void Jump() { gameObject().GetComponent<Animator>()->Play("run"); }

 private:
  void Note(const char* what, int i) {
    log.push_back(what + std::to_string(i) + "@" + std::to_string(World::Current().frameCount()));
  }
};
LH_REGISTER_COMPONENT(BodyLog);

struct Body {
  std::vector<std::string> problems;
  AssetStore store;
  World world;
  GameObject* go = world.CreateObject("rolePlayer");
  Animator* anim = go->AddComponent<Animator>();
  BodyLog* log = go->AddComponent<BodyLog>();
  Body() {
    anim->runtimeAnimatorController = std::dynamic_pointer_cast<AnimatorController>(
        store.LoadFromJson(Json::parse(kUnitController), "Anim/unit", "Anim/unit.json", &problems));
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  float normalized() const { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Animator, EventsFireWhenTheStateCrossesTheirTimes) {
  // Events of fight1 at 0, 0.5 and 1 (authored out of order); idle loops every 0.5 s with events
  // at its start and end. After fight1 the exit-time transition returns to idle.
  struct Case { float speed; Log expect; };
  const Case cases[] = {
      {1, {"Skill0@1", "Skill1@4", "Skill9@8", "Void0@9"}},
      {2, {"Skill0@1", "Skill1@2", "Skill9@4", "Void0@5", "Void1@6", "Void0@6", "Void1@8", "Void0@8"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    Body b;
    ASSERT_TRUE(b.problems.empty()) << b.problems[0];
    b.anim->Update(0);  // shows the default state at once; a zero advance fires nothing
    EXPECT_EQ(b.anim->state(), "idle");
    b.anim->Play("fight1");
    b.anim->speed = c.speed;
    b.Run(9);
    EXPECT_EQ(b.log->log, c.expect) << "speed " << c.speed;
  }
  Body b;
  b.anim->Play("fight1");
  b.Run(7);
  EXPECT_EQ(b.anim->state(), "fight1");
  EXPECT_FLOAT_EQ(b.normalized(), 0.875f);  // still busy by a "< 0.99" test
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "idle");
  EXPECT_FLOAT_EQ(b.normalized(), 0);
}

TEST(Animator, LoopsRepeatEventsAndClipsHoldTheirEnd) {
  Body b;
  b.anim->Update(1.25f);  // idle, 2.5 cycles in one advance
  EXPECT_EQ(b.log->log, (Log{"Void0@0", "Void1@0", "Void0@0", "Void1@0", "Void0@0"}));
  EXPECT_FLOAT_EQ(b.normalized(), 2.5f);

  // A clip that does not loop and has no way out: its end event fires once, time runs on.
  b.log->log.clear();
  b.anim->Play("die");
  const float expect[] = {0.5f, 1, 1.5f};
  for (float n : expect) {
    b.anim->Update(0.25f);
    EXPECT_FLOAT_EQ(b.normalized(), n);
  }
  EXPECT_EQ(b.log->log, (Log{"Void7@0"}));
  EXPECT_EQ(b.anim->state(), "die");

  // A handler that plays another state takes over: the rest of that advance is dropped.
  b.log->log.clear();
  b.anim->Play("leap");
  b.anim->Update(0.5f);
  EXPECT_EQ(b.anim->state(), "run");
  EXPECT_FLOAT_EQ(b.anim->stateTime, 0);
  EXPECT_EQ(b.log->log, Log{});
}

TEST(Animator, TransitionsOnBoolTriggerExitTimeAndAnyState) {
  Body b;
  b.Run(1);
  b.anim->SetBool("run", true);
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "run");
  b.anim->SetBool("run", false);
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "idle");

  // A trigger is consumed by the transition it fires; hurt (0.3 s) returns to idle at its exit
  // time, and the rest of that frame is played in idle.
  b.anim->SetTrigger("hit");
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "hurt");
  EXPECT_FALSE(b.anim->GetBool("hit"));
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "hurt");
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "idle");
  EXPECT_NEAR(b.anim->stateTime, 0.075f, 1e-5);

  // A condition set this frame wins before the old state's time (and events) run on; the state
  // reached from any state does not enter itself again.
  b.anim->Play("fight1");
  b.Run(3);
  b.log->log.clear();
  b.anim->SetBool("die", true);
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "die");
  EXPECT_EQ(b.log->log, Log{});
  b.Run(1);
  EXPECT_EQ(b.anim->state(), "die");
  EXPECT_FLOAT_EQ(b.anim->stateTime, 0.25f);
}

TEST(Animator, DumpShowsStateTimeParametersAndSpeed) {
  Body b;
  b.anim->speed = 2;
  b.Run(1);
  OJson d = DumpComponent(*b.anim);
  EXPECT_EQ(d["state"], "idle");
  EXPECT_EQ(d["speed"], 2);
  EXPECT_EQ(d["normalizedTime"], 0.5);
  EXPECT_EQ(d["parameters"]["run"], false);
  EXPECT_EQ(d["parameters"]["hit"], false);
}

TEST(Animator, ControllerReportsWhatCannotWork) {
  AssetStore store;
  std::vector<std::string> problems;
  store.LoadFromJson(Json::parse(R"({"type": "AnimatorController", "defaultState": "stand",
      "parameters": [{"name": "run"}],
      "states": [{"name": "idle", "length": 1, "events": [{"time": 2, "method": "Hit"}]}],
      "transitions": [{"from": "idle", "to": "walk", "conditions": [{"parameter": "walk"}]}]})"),
                     "Anim/bad", "Anim/bad.json", &problems);
  const std::vector<std::string> fields = {"defaultState", "states[0].events[0].time", "transitions[0].to",
                                           "transitions[0].conditions[0].parameter"};
  ASSERT_EQ(problems.size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i)
    EXPECT_NE(problems[i].find("Anim/bad.json: bad: " + fields[i] + ":"), std::string::npos) << problems[i];
}

TEST(Animator, InexactFrameTimesStillReachAuthoredTimes) {
  // 0.1 s frames do not add up exactly in floats; an event at the end of a 0.3 s loop still fires
  // on every third frame, and a 0.3 s clip still hands over on its third frame.
  Body b;
  auto c = std::make_shared<AnimatorController>();
  c->SetDefaultState("spin");
  c->SetStates({{"spin", 0.3f, true, {{0.3f, "Void", 1}}}, {"once", 0.3f, false, {}}});
  c->SetTransitions({{"once", "spin", {}, true, 1}});
  b.anim->runtimeAnimatorController = c;
  Log expect;
  for (int f = 3; f <= 30; f += 3) expect.push_back("Void1@" + std::to_string(f));
  for (int i = 0; i < 30; ++i) b.world.Step(0.1f);
  EXPECT_EQ(b.log->log, expect);
  b.anim->Play("once");
  for (int i = 0; i < 3; ++i) b.world.Step(0.1f);
  EXPECT_EQ(b.anim->state(), "spin");
}
