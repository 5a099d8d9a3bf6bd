// The hound's leap test, one table: which cell it tests from where it stands, for either side,
// where it would land, and that an empty cell, a missing cell or no cell of its own means no leap.
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/GridMgr.h"
#include "game/frame/GameMgr.h"
#include "game/roster/GiantHound.h"
#include "game/units/LaneRig.h"

namespace {

constexpr float kHoundDt = 0.02f;

/// One row of three cells, two world units apart (centres at x = 0, 2, 4).
struct HoundLane : unittest::LaneRig {
  HoundLane() : LaneRig(1, 3, kHoundDt, false) {}
};

struct LeapCase {
  const char* team;
  float x;
  int standsOn;  ///< its first cell's column, -1 for none
  int occupied;  ///< the column with a unit placed, -1 for none
  bool leaps;
  float endX;  ///< checked when a cell was tested
};

}  // namespace

TEST(LeapTest, TheCellTestedAndTheLandingPoint) {
  const LeapCase cases[] = {
      {"team1", -0.5f, 0, 0, true, 1},   // before its cell's centre: that cell
      {"team1", 0, 0, 0, true, 1},       // on the centre still counts as before it
      {"team1", 0.5f, 0, 1, true, 3},    // past the centre: the next cell in +x
      {"team1", 0.5f, 0, 0, false, 3},   // the cell behind it does not count
      {"team1", 0.5f, 0, -1, false, 3},  // the next cell is empty
      {"team1", 4.5f, 2, 2, false, 0},   // past the last centre there is no next cell
      {"team2", 4.5f, 2, 2, true, 3},    // an enemy mirrors it: on its cell before the centre in -x
      {"team2", 3.5f, 2, 1, true, 1},    // past the centre in -x: the next cell in -x
      {"team2", -0.5f, 0, 0, false, 0},  // past the first centre: no cell ahead
      {"team2", 2, 1, -1, false, 1},     // the tested cell is empty
      {"team1", 0, -1, 0, false, 0},     // no cell of its own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " at " + std::to_string(c.x));
    HoundLane lane;
    auto conf = unittest::Conf(100, 0, 0);
    auto* hound = static_cast<巨犬精灵*>(lane.Unit<巨犬精灵>(c.team, c.x, 0, conf));
    auto own = std::make_shared<Team>();
    own->teamName = c.team;
    hound->roleMoveCo->friendTeam = own;
    if (c.standsOn >= 0) hound->roleMoveCo->gridList = {GridMgr::instance->GetGridByGridPos(float(c.standsOn), 0)};
    auto blocker = engine::GameObject::CreateDetached("blocker");
    if (c.occupied >= 0) GridMgr::instance->GetGridByGridPos(float(c.occupied), 0)->placeRoleList.emplace_back(blocker.get());
    EXPECT_EQ(hound->JudgeSpecialAim(nullptr, 1), c.leaps);
    if (c.leaps || c.endX != 0) {
      EXPECT_FLOAT_EQ(hound->endPos.x, c.endX);
    }
    EXPECT_TRUE(hound->JudgeSpecialAim(nullptr, 0));  // the bite has no test of its own
  }
}
