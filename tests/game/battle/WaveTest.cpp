// Waves falling due, the victory test with its reward cards, the "Z" shortcut and the progress bar.
#include <algorithm>

#include "LaneFixture.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace {

using lanetest::Lane;

// With enemies left at 0 the role list stays empty, so the wave spawns nothing and only its id and
// time matter. A positive count adds one group of that size.
LevelWave Wave(int id, int time, int enemies = 0) {
  LevelWave w;
  w.waveId = id;
  w.waveTime = time;
  if (enemies > 0) {
    LevelWaveRole group;
    group.roleAb = std::make_shared<RoleAbConf>();
    group.roleAb->roleName = "no such enemy";  // spawns nothing, but still waits between spawns
    group.roleNum = enemies;
    w.waveRoleList.push_back(group);
  }
  return w;
}

class Waves : public Lane {
 protected:
  engine::GameObject* success = nullptr;
  engine::GameObject* cards = nullptr;
  engine::Template card;

  // Call this after filling level->waveList: Build and the hand-made victory objects come next,
  // and isGameStarted is set last.
  void Start(int rows = 1) {
    Build(rows, 3);
    success = world.CreateObject("successUI");
    // Hidden at first, so that activeSelf() turning true can only mean the victory screen was
    // opened.
    success->SetActive(false);
    cards = world.CreateObject("rewardCardGrid", success);
    card.root = engine::GameObject::CreateDetached("rewardCard");
    fight->successUI = success;
    fight->rewardCardGrid = cards;
    // The empty deleter keeps the shared_ptr from deleting card, which is a member of the fixture.
    fight->simpleCard = std::shared_ptr<engine::Template>(&card, [](engine::Template*) {});
    game->isGameStarted = true;
  }
  void RunSeconds(float s) {
    for (float t = 0; t < s; t += 0.02f) world.Step(0.02f);
  }
};

TEST_F(Waves, DueWavesStartInOrderAndOnlyTheLaterOfEqualTimesSpawns) {
  level->waveList = {Wave(0, 0, 2), Wave(1, 5), Wave(2, 5)};
  Start();
  EXPECT_EQ(enemies->waveID, -1) << "nothing before the battle's first running frame";
  world.Step(0.02f);
  EXPECT_EQ(enemies->waveID, 0) << "a wave at time 0 starts in the first frame";
  RunSeconds(3);
  EXPECT_TRUE(enemies->waveEnd) << "a group without a template still ends";
  EXPECT_FALSE(success->activeSelf()) << "no victory while an earlier wave is current, even with no enemies";

  game->isGamePaused = true;
  // The wave clock is sampled after pausing, then compared exactly after ten more seconds of
  // frames.
  float before = enemies->time;
  RunSeconds(10);
  EXPECT_EQ(enemies->time, before) << "the clock stands still while paused";
  game->isGamePaused = false;

  // About 3 seconds ran before the pause, so 2.5 more take the clock past 5, where waves 1 and 2
  // fall due together.
  RunSeconds(2.5f);
  EXPECT_EQ(enemies->waveID, 2);
  EXPECT_EQ(enemies->wave.waveId, 2) << "wave 1 is never spawned";
  world.Step(0.02f);
  EXPECT_TRUE(game->isGameEnd);
  EXPECT_TRUE(success->activeSelf());
  EXPECT_EQ(cards->children().size(), 1u) << "a level without rewards still shows the coin card";
}

TEST_F(Waves, ZSkipsToVictoryInAnyStateAndGrantsEachTime) {
  // The only wave is due at 30 seconds, far beyond the few frames run here, so the victory must
  // come from the key.
  level->waveList = {Wave(0, 30, 3)};
  level->levelRewardRole = {std::make_shared<RoleAbConf>()};
  Start();
  game->isGameStarted = false;
  engine::Log::TakeLines();
  // One frame down and one frame up, so that the second call is a new press and not a held key.
  auto press = [&] {
    engine::Input::FeedKey("Z", true);
    world.Step(0.02f);
    engine::Input::FeedKey("Z", false);
    world.Step(0.02f);
  };
  press();
  EXPECT_TRUE(game->isGameEnd);
  EXPECT_TRUE(success->activeSelf());
  EXPECT_EQ(cards->children().size(), 2u) << "coins, then the reward character";
  auto lines = engine::Log::TakeLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "游戏已跳过并触发胜利"), lines.end());
  // Two more cards, coins and character, join the first two: 2 + 2 = 4.
  press();
  EXPECT_EQ(cards->children().size(), 4u) << "each press grants the rewards again";
}

TEST_F(Waves, BarIsFullWhenTheLastWaveIsDueAtTimeZero) {
  level->waveList = {Wave(0, 0)};
  Start();
  auto* fill = world.CreateObject("fill")->AddComponent<engine::Image>();
  // Starts empty, so the full bar can only come from the step below.
  fill->fillAmount = 0;
  enemies->GameWaveFillGo = &fill->gameObject();
  world.Step(0.02f);
  EXPECT_EQ(fill->fillAmount, 1);
}

}  // namespace
