// Units leave no trace on the lane once they are gone: a cell lists a unit once however often it
// is set up, a unit that walks off its cell frees it, and a unit left dead by its rebirth hook
// dies and goes like any other.
#include <gtest/gtest.h>

#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "LaneRig.h"

using unittest::Conf;

namespace {

constexpr float kDt = 1.f / 30;

/// A character whose rebirth brings it back at full strength.
class Reviver : public RoleCo {
  LH_COMPONENT(Reviver, RoleCo)
 public:
  void ReBornVoid() override {
    roleAbCo->roleAb.hp = roleAbCo->roleAb.hpMax;
    roleAbCo->isDead = false;
  }
};
LH_REGISTER_COMPONENT(Reviver);

/// A running game over one row of three grass cells, two world units apart.
struct Lane : unittest::LaneRig {
  Lane() : LaneRig(1, 3, kDt, true) {}
  std::shared_ptr<Grid> Cell(int column) { return GridMgr::instance->GetGridByGridPos(float(column), 0); }
  /// A grid-placed fighter on `column`, set up `times` times.
  RoleCo* Fighter(int column, int times = 1) {
    auto conf = Conf(100, 0, 0);
    conf->placeGrid = true;
    RoleCo* u = Unit("team1", 2.f * column, 0, conf);
    world.Step(kDt);  // its first frame
    for (int i = 0; i < times; ++i) u->Init();
    return u;
  }
};

TEST(UnitCells, ACellListsAUnitOnceAndItsDeathFreesIt) {
  for (int times : {1, 2}) {
    Lane lane;
    RoleCo* u = lane.Fighter(1, times);
    auto cell = lane.Cell(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->placeRoleList.size(), 1u) << "set up " << times << " times";
    EXPECT_TRUE(cell->haveRole);
    u->roleSkillCo->Die();
    EXPECT_TRUE(cell->placeRoleList.empty()) << "set up " << times << " times";
    EXPECT_FALSE(cell->haveRole) << "set up " << times << " times";
  }
}

TEST(UnitCells, AUnitThatLeavesItsCellFreesIt) {
  struct Case {
    const char* what;
    int movedTo;             ///< column after the move
    bool startCellTaken;     ///< after the move
  } cases[] = {{"stays", 1, true},
               {"walks on", 2, false},
               // Over no cell a unit keeps its last cells, so the cell stays its own until it dies.
               {"leaves the grid", 3, true}};
  for (auto& c : cases) {
    Lane lane;
    RoleCo* u = lane.Fighter(1);
    u->transform().SetPosition({2.f * c.movedTo, 0, 0});
    lane.world.Step(kDt);
    auto start = lane.Cell(1);
    EXPECT_EQ(start->haveRole, c.startCellTaken) << c.what;
    EXPECT_EQ(start->placeRoleList.size(), c.startCellTaken ? 1u : 0u) << c.what;
    if (auto now = lane.Cell(c.movedTo); now && c.movedTo != 1) {
      EXPECT_FALSE(now->haveRole) << c.what << ": a walking unit claims no new cell";
    }
    u->roleSkillCo->Die();
    EXPECT_FALSE(start->haveRole) << c.what << ": free after death";
  }
}

TEST(UnitCells, AUnitLeftDeadByItsRebirthDiesAndLeavesTheField) {
  {
    Lane lane;
    RoleCo* u = lane.Unit("team2", 4, 0, Conf(50, 0, 0));
    lane.world.Step(kDt);
    u->roleSkillCo->rebornNum = 1;
    engine::Ref<engine::GameObject> unit(&u->gameObject());
    u->roleAbCo->roleAb.hp = 0;
    lane.world.Step(kDt);
    EXPECT_EQ(u->roleSkillCo->rebornNum, 0) << "the charge is used";
    EXPECT_TRUE(u->roleAbCo->isDead);
    EXPECT_TRUE(u->anim->GetBool("die")) << "the normal death runs";
    for (int i = 0; i < 120 && unit; ++i) lane.world.Step(kDt);
    EXPECT_FALSE(unit) << "faded out and gone, so its team no longer lists it";
  }
  {
    Lane lane;
    RoleCo* u = lane.Unit<Reviver>("team2", 4, 0, Conf(50, 0, 0));
    lane.world.Step(kDt);
    u->roleSkillCo->rebornNum = 1;
    u->roleAbCo->roleAb.hp = 0;
    lane.world.Step(kDt);
    EXPECT_FALSE(u->roleAbCo->isDead) << "a class that revives the unit keeps it";
    EXPECT_FLOAT_EQ(u->roleAbCo->roleAb.hp, 50);
    EXPECT_FALSE(u->anim->GetBool("die"));
  }
}

}  // namespace
