// The game manager: the gating rules, the speed cycle, pausing, the delayed pool return, the
// pointer's hit on the ground and the stopping and resuming of animations and effects.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AssetStore.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Project.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/catalog/PoolMgr.h"

namespace {

/// A unit-like body for the stop and resume of animations.
class StoppableUnit : public engine::Component, public AnimatedBody {
  LH_COMPONENT(StoppableUnit)
 public:
  // The animator is looked up on the unit's own object at each call, so a test may add the two
  // components in either order.
  engine::Animator* BodyAnimator() const override { return gameObject().GetComponent<engine::Animator>(); }
};
LH_REGISTER_COMPONENT(StoppableUnit);

// Gives each test its own world with one manager and the two container objects it works with. The
// world owns the manager, so the raw pointer is good only while that world lives.
class GameState : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time and the pool are shared by the whole process, so both are put back before the manager
    // is made; otherwise a test would start with the scale or parked objects of the one before.
    engine::Time::Reset();
    PoolMgr::Instance().Clear();
    mgr = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    mgr->roleGo = world.CreateObject("roleGo");
    mgr->tempGo = world.CreateObject("tempGo");
  }
  // Tests that end at speed 2 leave a time scale of 3, which would speed up whatever runs next in
  // this process.
  void TearDown() override { engine::Time::timeScale = 1; }
  engine::World world;
  GameMgr* mgr = nullptr;
};

// Input needs a started game that has not ended; game time also needs it not to be paused. The
// third row shows the difference: started and paused, the clock stands still while input still
// counts.
TEST_F(GameState, GatingRules) {
  struct Case { bool started, paused, ended, time, input; } cases[] = {
      {false, false, false, false, false}, {true, false, false, true, true}, {true, true, false, false, true},
      {true, false, true, false, false},   {true, true, true, false, false}, {false, true, false, false, false},
  };
  for (auto& c : cases) {
    mgr->isGameStarted = c.started;
    mgr->isGamePaused = c.paused;
    mgr->isGameEnd = c.ended;
    EXPECT_EQ(GameMgr::GameTimeRuns(), c.time) << c.started << c.paused << c.ended;
    EXPECT_EQ(GameMgr::InputRuns(), c.input) << c.started << c.paused << c.ended;
  }
}

// The cycle runs 1, 2, 0, 1, so the first press from the starting speed gives 2. At speed 0 the
// time scale is 1, not 0: the game stands still through the paused flag.
TEST_F(GameState, SpeedCycleShowsOneChildAndSetsTheTimeScale) {
  auto* button = world.CreateObject("SpeedButton");
  for (const char* n : {"Speed0", "Speed1", "Speed2"}) world.CreateObject(n, button);
  struct Step { float speed, timeScale; bool paused; int shown; } steps[] = {
      {2, 3, false, 2}, {0, 1, true, 0}, {1, 1, false, 1}, {2, 3, false, 2}};
  for (auto& s : steps) {
    mgr->ChangeGameSpeed(button);
    EXPECT_EQ(mgr->gameSpeed, s.speed);
    EXPECT_EQ(engine::Time::timeScale, s.timeScale);
    EXPECT_EQ(mgr->isGamePaused, s.paused);
    // The children are matched by position, not by name, so they must be created in the order of
    // the speeds.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(button->transform().GetChild(i)->gameObject().activeSelf(), i == s.shown);
  }
  mgr->gameSpeed = 5;  // not a setting: left as it is and applying it changes nothing
  mgr->ChangeGameSpeed(button);
  EXPECT_EQ(mgr->gameSpeed, 5);
  EXPECT_EQ(engine::Time::timeScale, 3);
}

TEST_F(GameState, UnpauseIsRefusedAtSpeedZero) {
  mgr->GamePause(true);
  EXPECT_TRUE(mgr->isGamePaused);
  mgr->GamePause(false);
  EXPECT_FALSE(mgr->isGamePaused);
  // The flag was just seen to be false, so it is the speed of 0 that leaves the game paused, and
  // the request to unpause cannot lift it.
  mgr->gameSpeed = 0;
  mgr->SetGameSpeed();
  mgr->GamePause(false);
  EXPECT_TRUE(mgr->isGamePaused);
}

TEST_F(GameState, RandomBoolBounds) {
  // A fixed seed makes the draws repeatable. About 1000 hits of 2000 are expected with a standard
  // deviation near 22, so the limits of 800 and 1200 leave wide room.
  engine::Random::Seed(3);
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_TRUE(mgr->RandomBool(100));
    EXPECT_FALSE(mgr->RandomBool(-1));
    hits += mgr->RandomBool(50);
  }
  EXPECT_GT(hits, 800);
  EXPECT_LT(hits, 1200);
}

TEST_F(GameState, DelayedPoolReturnCountsOnlyUnpausedTime) {
  engine::Ref<engine::GameObject> now = world.CreateObject("Now");
  mgr->DestroyAfterDelay(now, 0);
  EXPECT_FALSE(now->activeSelf()) << "a delay of 0 returns at once";

  engine::Ref<engine::GameObject> later = world.CreateObject("Later");
  mgr->isGamePaused = true;
  mgr->DestroyAfterDelay(later, 0.1f);
  // Twenty steps of 0.02 s are 0.4 s, four times the delay, so any counting during the pause would
  // show.
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_TRUE(later->activeSelf()) << "paused time does not count";
  mgr->isGamePaused = false;
  // Four steps make 0.08 s, still short of 0.1 s. The three after them reach 0.14 s, past the
  // limit by enough that float rounding cannot decide the result.
  for (int i = 0; i < 4; ++i) world.Step(0.02f);
  EXPECT_TRUE(later->activeSelf());
  for (int i = 0; i < 3; ++i) world.Step(0.02f);
  EXPECT_FALSE(later->activeSelf());
  EXPECT_EQ(later->parent()->name, "Later") << "parked in the pool under its name";
}

TEST_F(GameState, PointerHitOnTheGround) {
  engine::AssetStore store;  // the layers come from the content's project settings
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/frame"));
  auto* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetLocalPosition({0, 0, -10});
  mgr->MainCamera = cam->AddComponent<engine::Camera>();
  // The middle of the screen looks straight down the camera's axis, which here meets the world at
  // x 0 and y 0.
  engine::Input::FeedPointer({engine::Screen::width / 2.f, engine::Screen::height / 2.f});
  world.Step(0.02f);
  EXPECT_EQ(mgr->GetHitPos1(), engine::Vec3{}) << "empty sky";

  auto* ground = world.CreateObject("Ground");
  ground->layer = engine::LayerMask::NameToLayer("Ground");
  ground->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
  auto* other = world.CreateObject("Role");
  // This collider lies at z -1, nearer to the camera than the ground, and is not put on the Ground
  // layer; it must not keep the pointer from hitting the ground behind it.
  other->transform().SetLocalPosition({0, 0, -1});
  other->AddComponent<engine::BoxCollider2D>();
  world.Step(0.02f);
  engine::Vec3 hit = mgr->GetHitPos1();
  EXPECT_NEAR(hit.x, 0, 1e-4);
  EXPECT_NEAR(hit.y, 0, 1e-4);
  // The fed pointer is shared state and would otherwise stay in place for later tests.
  engine::Input::Reset();
}

// Stopping must add to the list of stopped effects, not replace it. The first stop records only
// `a`; `b` then starts, and the second stop adds it without listing `a` again, which gives 2. Were
// the list rebuilt from what is playing, `a` would be lost and stay paused after the resume.
TEST_F(GameState, StopTwiceResumeOncePlaysEveryStoppedEffect) {
  auto* unit = world.CreateObject("unit", mgr->roleGo.get());
  auto* anim = unit->AddComponent<engine::Animator>();
  unit->AddComponent<StoppableUnit>();
  auto* a = world.CreateObject("fxA")->AddComponent<engine::ParticleSystem>();
  auto* b = world.CreateObject("fxB")->AddComponent<engine::ParticleSystem>();
  a->looping = b->looping = true;
  b->Stop();  // only `a` plays at the first stop
  world.Step(0.02f);
  mgr->AllAnimStop(true);
  EXPECT_EQ(anim->speed, 0);
  EXPECT_TRUE(a->isPaused);
  b->Play();
  mgr->AllAnimStop(true);
  EXPECT_EQ(mgr->isStoppingPS.size(), 2u);
  mgr->gameSpeed = 2;
  mgr->AllAnimStop(false);
  // The animator resumes at the speed setting itself, 2, not at the time scale of 3 that belongs
  // to it.
  EXPECT_EQ(anim->speed, 2);
  EXPECT_TRUE(a->isPlaying);
  EXPECT_TRUE(b->isPlaying);
}

TEST_F(GameState, ModeOfTheChosenLevelShowsItsSceneParts) {
  auto level = std::make_shared<LevelConf>();
  level->gameMode = GameMode::Sim模拟;
  // Filling the shared cache by hand lets the manager read its level without an open asset store.
  // The cache holds the same level object, so changing the mode below reaches the manager
  // directly.
  GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
  GameResMgr::localDataConfCache->levelConf = level;
  mgr->SimMgrGo = world.CreateObject("SimMgr");
  mgr->SimMgrGo->SetActive(false);
  mgr->MoreGrid = {world.CreateObject("MoreGrid")};
  mgr->ChargeGameMode();
  EXPECT_EQ(mgr->gameMode, GameMode::Sim模拟);
  EXPECT_TRUE(mgr->SimMgrGo->activeSelf());
  EXPECT_FALSE(mgr->MoreGrid[0]->activeSelf());
  level->gameMode = GameMode::Vorn普通;
  mgr->ChargeGameMode();
  EXPECT_FALSE(mgr->SimMgrGo->activeSelf());
  EXPECT_TRUE(mgr->MoreGrid[0]->activeSelf());
  // The cache is static and would hand this made-up level to the next test.
  GameResMgr::ForgetCaches();
}

}  // namespace
