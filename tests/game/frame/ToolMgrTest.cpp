// Delayed actions advance only in unpaused frames.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/World.h"
#include "game/frame/GameMgr.h"
#include "game/frame/ToolMgr.h"

namespace {

// Any component can own a delayed action; a second ToolMgr would be a second manager.
class Owner : public engine::Component {
  LH_COMPONENT(Owner)
};
LH_REGISTER_COMPONENT(Owner);

// Puts a GameMgr, whose paused flag the delays obey, and a ToolMgr to run them on into one world.
class Delays : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    tool = world.CreateObject("ToolMgr")->AddComponent<ToolMgr>();
  }
  void Frames(int n) {
    // Each frame lasts 0.1 s, which turns the frame counts below into seconds.
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  }
  engine::World world;
  GameMgr* game = nullptr;
  ToolMgr* tool = nullptr;
  int runs = 0;
};

TEST_F(Delays, SecondsStartedWhilePausedWaitForUnpausedTime) {
  game->isGamePaused = true;
  tool->StartCoroutine(ToolMgr::RunActionIESecond(0.5f, [this] { ++runs; }));
  // Twenty paused frames are 2 s, far beyond the delay of 0.5 s. Afterwards four frames give 0.4 s
  // and six give 0.6 s, so the check avoids the rounding at exactly 0.5.
  Frames(20);
  EXPECT_EQ(runs, 0);
  game->isGamePaused = false;
  Frames(4);
  EXPECT_EQ(runs, 0);
  Frames(2);
  EXPECT_EQ(runs, 1);
  Frames(10);
  EXPECT_EQ(runs, 1);
}

TEST_F(Delays, FramesCountOnlyUnpausedFrames) {
  // A delay of 0 or less runs at once, within StartCoroutine. For a delay of 3 the pause is lifted
  // just before the fifth frame; that frame only notices the change, and the action runs in the
  // eighth, after three more.
  struct Case { int delay; int pausedFrames; int framesToRun; } cases[] = {{0, 0, 0}, {-3, 0, 0}, {1, 0, 1}, {3, 5, 8}};
  for (auto& c : cases) {
    runs = 0;
    game->isGamePaused = c.pausedFrames > 0;
    tool->StartCoroutine(ToolMgr::RunActionIEFrames(c.delay, [this] { ++runs; }));
    for (int f = 0; f < c.framesToRun; ++f) {
      EXPECT_EQ(runs, 0) << "delay " << c.delay << " frame " << f;
      if (f + 1 == c.pausedFrames) game->isGamePaused = false;
      Frames(1);
    }
    EXPECT_EQ(runs, 1) << "delay " << c.delay;
  }
}

TEST_F(Delays, AbsentActionAndDeadOwnerAreHarmless) {
  tool->StartCoroutine(ToolMgr::RunActionIESecond(0.1f, nullptr));
  Frames(3);
  auto* owner = world.CreateObject("Owner")->AddComponent<Owner>();
  owner->StartCoroutine(ToolMgr::RunActionIESecond(0.3f, [this] { ++runs; }));
  world.Destroy(&owner->gameObject());
  // Five frames are 0.5 s, enough for the 0.3 s delay to have run out had the routine outlived its
  // owner.
  Frames(5);
  EXPECT_EQ(runs, 0) << "the routine ends with the component it runs on";
}

}  // namespace
