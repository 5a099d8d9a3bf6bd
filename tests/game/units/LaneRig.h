#pragma once
// A battle field built by hand for the rule tests: a lane grid of rows and columns two world
// units apart (row r at y = -2r, column c at x = 2c) with the battle's managers and no level.
#include <memory>
#include <string>

#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/GridConf.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/units/UnitRig.h"

namespace unittest {

struct LaneRig : UnitRig {
  /// Builds the field and runs one frame of `dt`; `started`: the game manager says the game runs.
  LaneRig(int rows, int columns, float dt, bool started) {
    world.CreateObject("GameMgr")->AddComponent<GameMgr>()->isGameStarted = started;
    auto* root = world.CreateObject("Grid");
    for (int r = 0; r < rows; ++r) {
      auto* row = world.CreateObject("row" + std::to_string(r), root);
      for (int c = 0; c < columns; ++c)
        world.CreateObject("cell" + std::to_string(c), row)->transform().SetLocalPosition({2.f * c, -2.f * r, 0});
    }
    auto* grid = world.CreateObject("GridMgr")->AddComponent<GridMgr>();
    auto grass = std::make_shared<GridConf>();
    grid->gridConfList = {grass, grass};
    grid->GridGo = root;
    GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    world.CreateObject("EnemyMgr")->AddComponent<EnemyMgr>();
    world.CreateObject("FightMgr")->AddComponent<FightMgr>();
    world.Step(dt);
  }
  ~LaneRig() { GameResMgr::localDataConfCache = nullptr; }
};

}  // namespace unittest
