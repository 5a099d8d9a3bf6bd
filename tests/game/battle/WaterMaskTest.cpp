// The battle template's water masks as authored: a zombie wading through the pond of level 1 is
// cut by its water cell's mask, and the masks of dry cells stay hidden.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/MeshRenderer.h"
#include "engine/SpriteMask.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/battle/GridCo.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/LevelConf.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleCo.h"

TEST(WaterMask, AWadingUnitIsCutByItsWaterCellsMask) {
  constexpr float kDt = 0.02f;
  engine::AssetStore store;
  store.Open(LANEHOLD_SOURCE_CONTENT);
  engine::World world;
  GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
  // The running level has to be in the cache before the first step, because the grid takes its
  // water cells from it.
  GameResMgr::localDataConfCache->levelConf = store.Load<LevelConf>("Level/Conf/level1");
  ASSERT_TRUE(GameResMgr::localDataConfCache->levelConf);
  auto* game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
  game->roleGo = world.CreateObject("roleGo");
  world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
  auto battle = store.Load<engine::Template>("Battle/Prefab/LaneBattle");
  ASSERT_TRUE(battle);
  world.Instantiate(*battle);
  world.Step(kDt);  // the grid is built from the running level
  game->isGameStarted = true;

  GridMgr* grid = GridMgr::instance.get();
  ASSERT_TRUE(grid);
  // Both cells are in row 1, at columns 2 and 1, so the wet and the dry mask are compared side by
  // side.
  auto pond = grid->GetGridByGridPos(2, 1), land = grid->GetGridByGridPos(1, 1);
  ASSERT_TRUE(pond && land);
  ASSERT_EQ(pond->gridConf->gridType, GridType::水池);
  auto zombieTemplate = store.Load<engine::Template>("Role/FightRole/Prefab/Zombie/template");
  ASSERT_TRUE(zombieTemplate);
  engine::GameObject* zombie = world.Instantiate(*zombieTemplate, game->roleGo.get());
  zombie->tag = "team2";
  zombie->transform().SetPosition(pond->pos);
  zombie->GetComponent<RoleAbCo>()->roleAbConf = store.Load<RoleAbConf>("Role/FightRole/Prefab/Zombie/conf");
  // Half a second of play, 25 frames of 0.02 s, lets the zombie start up and register the water it
  // was set down in.
  for (int i = 0; i < 25; ++i) world.Step(kDt);

  auto* body = zombie->GetComponent<RoleCo>()->rolePlayer->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(body);
  // With this setting the body is drawn only where no mask covers it, so the covered part
  // disappears under the water.
  ASSERT_EQ(body->maskInteraction, engine::MaskInteraction::VisibleOutside) << "the zombie stands in the water";
  GridCo* wet = pond->gridGo->GetComponent<GridCo>();
  GridCo* dry = land->gridGo->GetComponent<GridCo>();
  ASSERT_TRUE(wet->mask && dry->mask);
  // The interaction setting alone cuts nothing: the mask must also apply to the body's renderer,
  // which depends on the sorting range and layer authored in the battle template. That is why the
  // shipped template is loaded here instead of cells built in code.
  EXPECT_TRUE(wet->mask->Affects(*body)) << "the water cell's mask must reach the units' sorting layer";
  EXPECT_FALSE(dry->mask->gameObject().activeSelf());
  // The cache is static and outlives this world, so it is cleared to keep level 1 from leaking
  // into later tests.
  GameResMgr::localDataConfCache = nullptr;
}
