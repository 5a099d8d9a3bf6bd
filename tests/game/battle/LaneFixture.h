#pragma once
// A small lane battle built in code: a grid of rows and cells 2 units apart (cell (column j, row i)
// at (2j, 2i)), the wave spawner holding a given level with its progress bar, the battle manager,
// and the catalogue and save managers every battle scene holds (saving below a fresh folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Storage.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridCo.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/save/DataSaveMgr.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/frame/records/GridConf.h"
#include "game/frame/records/LevelConf.h"
#include "support/Session.h"

namespace lanetest {

inline std::shared_ptr<GridConf> Ground(GridType t) {
  auto g = std::make_shared<GridConf>();
  g->gridType = t;
  return g;
}

class Lane : public ::testing::Test {
 protected:
  std::shared_ptr<GridConf> grass = Ground(GridType::草地);
  std::shared_ptr<GridConf> soil = Ground(GridType::土地);
  std::shared_ptr<GridConf> water = Ground(GridType::水池);
  std::shared_ptr<LevelConf> level = std::make_shared<LevelConf>();
  std::shared_ptr<engine::Template> waveIcon = std::make_shared<engine::Template>();

  engine::World world;
  GameMgr* game = nullptr;
  EnemyMgr* enemies = nullptr;
  GridMgr* grid = nullptr;
  FightMgr* fight = nullptr;

  void TearDown() override { GameResMgr::localDataConfCache = nullptr; }

  /// Builds the managers and a rows × columns grid, and runs the first frame. The spawner takes
  /// `level` as the chosen level, as after the level-selection screen.
  void Build(int rows, int columns) {
    GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
    GameResMgr::localDataConfCache->levelConf = level;
    game = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    game->roleGo = world.CreateObject("roleGo");
    engine::Storage::SetRoot(testsupport::TempDir("lane"));
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    world.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* bar = world.CreateObject("GameWaveGo", canvas);
    bar->AddComponent<engine::RectTransform>();
    waveIcon->root = engine::GameObject::CreateDetached("enemyIcon");
    waveIcon->root->AddComponent<engine::RectTransform>();
    auto* spawner = world.CreateObject("EnemyMgr");
    enemies = spawner->AddComponent<EnemyMgr>();
    enemies->GameWaveGo = bar;
    enemies->enemyIcon = waveIcon;
    auto* root = world.CreateObject("GridGo");
    for (int i = 0; i < rows; ++i) {
      auto* row = world.CreateObject("row" + std::to_string(i), root);
      for (int j = 0; j < columns; ++j) {
        auto* cell = world.CreateObject("cell" + std::to_string(j), row);
        cell->transform().SetPosition({2.0f * j, 2.0f * i, 0});
        auto* co = cell->AddComponent<GridCo>();
        co->redBottom = world.CreateObject("redBottom", cell);
        co->greenBottom = world.CreateObject("greenBottom", cell);
      }
    }
    auto* gm = world.CreateObject("GridMgr");
    grid = gm->AddComponent<GridMgr>();
    grid->GridGo = root;
    grid->gridConfList = {grass, soil};
    fight = world.CreateObject("FightMgr")->AddComponent<FightMgr>();
    world.Step(0.02f);
  }
};

}  // namespace lanetest
