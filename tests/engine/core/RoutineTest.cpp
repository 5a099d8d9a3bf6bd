// Routines: frames, scaled seconds, nesting, stopping; delayed calls by name.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Drives routines and delayed calls by stepping a World by hand and then reading what the
// components recorded. Runner's routines append to log at each stage, some with Time::frameCount,
// so a test can check both the order and the frame of a resumption. Waiter, further down, waits on
// a flag instead of on time.
class Runner : public Component {
  LH_COMPONENT(Runner)
 public:
  std::vector<std::string> log;
  bool paused = false;  // a game-side pause flag, honoured by the routine itself
  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      log.push_back("tick" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine Outer() {
    log.push_back("outer-start");
    co_await Ticks(2);
    log.push_back("outer-end");
  }
  Routine Timed(float t) {
    co_await Seconds{t};
    log.push_back("timed@" + std::to_string(Time::frameCount));
  }
  Routine Unpaused(float t) {
    float elapsed = 0;
    while (elapsed < t) {
      // Paused frames add nothing, so the time counted before a pause is kept and goes on from
      // there.
      if (!paused) elapsed += Time::deltaTime;
      co_await NextFrame{};
    }
    log.push_back("unpaused@" + std::to_string(Time::frameCount));
  }
  void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount)); }
  static void Methods(MethodList<Runner>& m) { m("Ping", &Runner::Ping); }
};
LH_REGISTER_COMPONENT(Runner);

TEST(Routines, FirstStepRunsAtOnceAndNestedRoutinesResumeTheirCaller) {
  World world;
  auto* r = world.CreateObject("r")->AddComponent<Runner>();
  // Ticks(2) logs tick0 within this call. The first step logs tick1, and the second ends the loop
  // and lets Outer go on.
  r->StartCoroutine(r->Outer());
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "tick0"}));
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"outer-start", "tick0", "tick1", "outer-end"}));
}

TEST(Routines, SecondsFollowTheTimeScale) {
  struct Case { float scale; int frame; };
  // At scale 1 each 0.1 s step counts as 0.1 s, so 0.5 s takes 5 frames. At scale 2 it counts as
  // 0.2 s: two frames give 0.4 s and the third passes 0.5 s.
  for (Case c : {Case{1, 5}, Case{2, 3}}) {
    World world;
    Time::timeScale = c.scale;
    auto* r = world.CreateObject("r")->AddComponent<Runner>();
    world.Step(0.1f);  // frame 1: started here
    r->StartCoroutine(r->Timed(0.5f));
    for (int i = 0; i < 8; ++i) world.Step(0.1f);
    ASSERT_EQ(r->log.size(), 1u);
    // The wait starts in frame 1, so the expected frames are 1 + 5 = 6 and 1 + 3 = 4.
    EXPECT_EQ(r->log[0], "timed@" + std::to_string(1 + c.frame)) << "scale " << c.scale;
  }
  // The scale is static and outlives each World, so it is put back for the tests that follow.
  Time::timeScale = 1;
}

TEST(Routines, PauseFlagHoldsAGameRoutineAndStoppingEndsIt) {
  World world;
  auto* r = world.CreateObject("r")->AddComponent<Runner>();
  r->paused = true;
  r->StartCoroutine(r->Unpaused(0.2f));
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_TRUE(r->log.empty());
  r->paused = false;
  // The first two steps bring elapsed to 0.1 and 0.2. Only the third finds the loop condition
  // false and logs.
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(r->log.size(), 1u);

  r->StartCoroutine(r->Ticks(10));
  r->StopAllCoroutines();
  world.Step(0.1f);
  // tick0 was logged by the start itself; a routine still running would have added tick1 in the
  // step.
  EXPECT_EQ(r->log.back(), "tick0");
  r->StartCoroutine(r->Ticks(10));
  r->gameObject().SetActive(false);  // deactivating the object ends its routines
  r->gameObject().SetActive(true);
  // Activating the object again must not revive the routine, which would show as tick1.
  world.Step(0.1f);
  EXPECT_EQ(r->log.back(), "tick0");
}

TEST(Routines, InvokeCallsByNameAfterTheDelay) {
  World world;
  auto* r = world.CreateObject("r")->AddComponent<Runner>();
  world.Step(0.1f);
  r->Invoke("Ping", 0.25f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  // 0.25 s runs out in the third step after the call, in frame 1 + 3 = 4. The fourth step shows
  // that the call is not repeated.
  for (int i = 0; i < 4; ++i) world.Step(0.1f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"ping@4"}));
  EXPECT_FALSE(r->IsInvoking());
  EXPECT_TRUE(r->gameObject().SendMessage("Ping"));
  EXPECT_FALSE(r->gameObject().SendMessage("NoSuchMethod"));
}

}  // namespace

namespace {
class Waiter : public Component {
  LH_COMPONENT(Waiter)
 public:
  bool go = false;
  int done = 0;
  Routine Wait() {
    co_await WaitUntil{[this] { return go; }};  // a temporary awaiter; the routine dies waiting
    ++done;
  }
  // Makes the destruction test end a routine that is itself held up by an inner one.
  Routine Nested() { co_await Wait(); }
};
LH_REGISTER_COMPONENT(Waiter);

TEST(Routines, WaitUntilResumesWhenTrueAndDiesCleanlyWithItsOwner) {
  World world;
  auto* w = world.CreateObject("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait());
  world.Step(0.1f);
  EXPECT_EQ(w->done, 0);
  w->go = true;
  world.Step(0.1f);
  EXPECT_EQ(w->done, 1);
  // With go still true the condition would already hold; clearing it keeps both new routines
  // waiting when their owner goes.
  w->go = false;
  w->StartCoroutine(w->Wait());
  w->StartCoroutine(w->Nested());
  world.Destroy(&w->gameObject());  // the waiting routines are destroyed mid-wait
  // Nothing is read from w any more, since it goes with its object. The test passes if these steps
  // do not touch the ended routines.
  world.Step(0.1f);
  world.Step(0.1f);
}
}  // namespace
