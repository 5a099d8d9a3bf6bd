// The fairy turns only the first bunny or pitcher listed on a neighbouring cell (two units share a
// cell only on platforms, which no shooter session reaches) and passes the turn to the next one
// when the first leaves.
#include <gtest/gtest.h>

#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/roster/IceFairy.h"
#include "game/roster/PeaBunny.h"
#include "game/units/LaneRig.h"

namespace {

constexpr float kFairyDt = 1.f / 30;

/// A running game over three rows of three cells, two world units apart (row r at y = -2r).
struct FairyField : unittest::LaneRig {
  FairyField() : LaneRig(3, 3, kFairyDt, true) {}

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
