// The fairy turns only the first bunny or pitcher listed on a neighbouring cell (two units share a
// cell only on platforms, which no shooter session reaches) and passes the turn to the next one
// when the first leaves.
#include <gtest/gtest.h>

#include "game/battle/EnemyMgr.h"
#include "game/battle/FightMgr.h"
#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/frame/catalog/GameResMgr.h"
#include "game/frame/records/LocalDataConf.h"
#include "game/roster/IceFairy.h"
#include "game/roster/PeaBunny.h"
#include "game/units/UnitRig.h"

namespace {

constexpr float kFairyDt = 1.f / 30;

/// A running game over three rows of three cells, two world units apart (row r at y = -2r).
struct FairyField : unittest::UnitRig {
  FairyField() {
    world.CreateObject("GameMgr")->AddComponent<GameMgr>()->isGameStarted = true;
    auto* root = world.CreateObject("Grid");
    for (int r = 0; r < 3; ++r) {
      auto* row = world.CreateObject("row" + std::to_string(r), root);
      for (int c = 0; c < 3; ++c)
        world.CreateObject("cell" + std::to_string(c), row)->transform().localPosition = {2.f * c, -2.f * r, 0};
    }
    auto* grid = world.CreateObject("GridMgr")->AddComponent<GridMgr>();
    auto grass = std::make_shared<GridConf>();
    grid->gridConfList = {grass, grass};
    grid->GridGo = root;
    GameResMgr::localDataConfCache = std::make_shared<LocalDataConf>();
    world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    world.CreateObject("EnemyMgr")->AddComponent<EnemyMgr>();
    world.CreateObject("FightMgr")->AddComponent<FightMgr>();
    world.Step(kFairyDt);
  }
  ~FairyField() { GameResMgr::localDataConfCache = nullptr; }

  template <class Role>
  Role* On(int column, int row, const std::string& name) {
    auto conf = unittest::Conf(100, 0, 0);
    conf->roleName = name;
    auto cell = GridMgr::instance->GetGridByGridPos(float(column), float(row));
    auto* u = static_cast<Role*>(Unit<Role>("team1", 2.f * column, -2.f * row, conf, cell));
    cell->placeRoleList.push_back(&u->gameObject());
    return u;
  }
};

TEST(IceFairyCell, OnlyTheFirstShooterOfACellTurnsBlueAndTheNextTakesOverWhenItLeaves) {
  FairyField field;
  field.On<RoleCo>(2, 1, "低阶史莱姆");  // listed first, but not a shooter
  auto* first = field.On<兔兔豌豆射手>(2, 1, "兔兔豌豆射手");
  auto* second = field.On<兔兔豌豆射手>(2, 1, "兔兔机枪射手");
  auto* stranger = field.On<兔兔豌豆射手>(1, 0, "兔兔狙击手");  // a name the fairy does not turn
  field.On<冰仙子>(1, 1, "冰仙子");
  field.world.Step(kFairyDt);
  field.world.Step(kFairyDt);
  EXPECT_EQ(first->mode, "blue");
  EXPECT_EQ(second->mode, "green");
  EXPECT_EQ(stranger->mode, "green");

  auto& list = GridMgr::instance->GetGridByGridPos(2, 1)->placeRoleList;
  list.erase(list.begin() + 1);  // the first bunny leaves the cell
  field.world.Step(kFairyDt);
  EXPECT_EQ(first->mode, "green") << "back to green in the first frame away";
  EXPECT_EQ(second->mode, "blue");
}

}  // namespace
