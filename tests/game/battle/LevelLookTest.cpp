// Scenery kept for some levels only: it decides on its first frame from the running level.
#include "LaneFixture.h"
#include "game/battle/LevelLookCo.h"

using lanetest::Lane;

TEST_F(Lane, LevelSceneryShowsOnlyInTheLevelsItNames) {
  level->levelId = 2;
  auto look = [&](const char* name, std::vector<int> ids) {
    engine::GameObject* g = world.CreateObject(name);
    g->AddComponent<LevelLookCo>()->levelIdList = std::move(ids);
    return g;
  };
  // Made before the spawner, so only the execution order puts the running level first.
  engine::GameObject* night = look("night", {0, 2});
  engine::GameObject* pond = look("pond", {1});
  engine::GameObject* none = look("none", {});
  Build(1, 1);
  EXPECT_TRUE(night->activeSelf());
  EXPECT_FALSE(pond->activeSelf());
  EXPECT_FALSE(none->activeSelf());
}

TEST(LevelLook, WithoutARunningLevelTheSceneryHides) {
  engine::World world;
  engine::GameObject* g = world.CreateObject("night");
  g->AddComponent<LevelLookCo>()->levelIdList = {0};
  world.Step(0.02f);
  EXPECT_FALSE(g->activeSelf());
}
