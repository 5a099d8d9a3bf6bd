// The cell rules of placing a character: occupancy, ground types, platforms and feet.
#include "LaneFixture.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleMoveCo.h"

namespace {

using lanetest::Lane;

// A platform differs from a fighter by its special type; gridPlaneType is the ground it offers to
// others, as opposed to gridTypeList, the ground it may stand on itself.
std::shared_ptr<RoleAbConf> Conf(std::vector<GridType> ground, bool placeGrid = true, bool platform = false) {
  auto c = std::make_shared<RoleAbConf>();
  c->roleName = platform ? "plank" : "fighter";
  c->gridTypeList = std::move(ground);
  c->placeGrid = placeGrid;
  if (platform) c->roleAbilityInit.roleSpecialTypeList = {RoleSpecialType::平台};
  c->gridPlaneType = GridType::草地;
  return c;
}

class Placement : public Lane {
 protected:
  // One row: grass at column 0, water at column 1, grass at column 2.
  void SetUp() override {
    // The water entry must be in the level before Build, which creates the grid from it.
    level->initGridConf.push_back({water, {{1, 0}}});
    Build(1, 3);
  }
  /// A unit kept inactive (only its configuration and feet matter), feet at offsets from `at`.
  engine::GameObject* Unit(const std::shared_ptr<RoleAbConf>& conf, engine::Vec3 at,
                           std::vector<engine::Vec3> feet = {}) {
    auto* g = world.CreateObject(conf->roleName);
    g->SetActive(false);
    g->transform().SetPosition(at);
    g->AddComponent<RoleAbCo>()->roleAbConf = conf;
    auto* move = g->AddComponent<RoleMoveCo>();
    for (auto& f : feet) {
      auto* foot = world.CreateObject("bottom", g);
      // Feet are placed in world space, so each offset counts from the unit's own position.
      foot->transform().SetPosition(at + f);
      move->bottomPos.emplace_back(foot);
    }
    return g;
  }
  /// A platform standing on `cell`, optionally carrying someone or dead.
  engine::GameObject* PlatformOn(const std::shared_ptr<Grid>& cell, bool carrying = false, bool dead = false) {
    auto* p = Unit(Conf({GridType::水池}, true, true), cell->pos);
    auto* ab = p->GetComponent<RoleAbCo>();
    ab->isDead = dead;
    if (carrying) ab->roleOnPlane = Unit(Conf({GridType::草地}), cell->pos);
    // The platform is recorded on the cell but haveRole stays untouched, so a refusal in the
    // platform cases comes from the platform's state and not from plain occupancy.
    cell->planeRole = p;
    cell->placeRoleList.emplace_back(p);
    return p;
  }
  std::pair<bool, std::vector<std::shared_ptr<Grid>>> Judge(engine::GameObject* role, engine::Vec3 pos) {
    // The flag lives on the shared battle manager, so it is set afresh to keep one judgement from
    // colouring the next.
    fight->canPlace = true;
    return fight->JudgePlaceRoleByGrid(role, pos);
  }
  std::shared_ptr<Grid> Cell(int column) { return grid->GetGridByGridPos(float(column), 0); }
};

TEST_F(Placement, OneCellCharactersFollowGroundAndOccupancy) {
  auto grassOnly = Conf({GridType::草地});
  EXPECT_TRUE(Judge(Unit(grassOnly, {}), {0, 0, 0}).first);
  EXPECT_FALSE(Judge(Unit(grassOnly, {}), {2, 0, 0}).first) << "water is not grass";
  EXPECT_TRUE(Judge(Unit(Conf({GridType::草地, GridType::水池}), {}), {2, 0, 0}).first);

  auto [offOk, offCells] = Judge(Unit(grassOnly, {}), {0, 5, 0});
  EXPECT_FALSE(offOk) << "off the grid";
  EXPECT_TRUE(offCells.empty());

  // An occupied cell is refused but still reported, unlike a position off the grid, which reports
  // no cell at all.
  Cell(0)->haveRole = true;
  auto [ok, cells] = Judge(Unit(grassOnly, {}), {0, 0, 0});
  EXPECT_FALSE(ok) << "occupied";
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0], Cell(0));
  EXPECT_TRUE(Judge(Unit(Conf({}, false), {}), {0, 0, 0}).first) << "placeGrid false ignores occupancy and type";
}

// The unit stands at x = 2 with feet 2 to either side, at 0 and 4, which are columns 0 and 2. Both
// are grass, so the refusal can come only from the occupied one, and the cells are reported in the
// order of the feet.
TEST_F(Placement, TwoFeetOverAnOccupiedCellAreRefusedWithBothCellsReported) {
  auto wide = Conf({GridType::草地});
  Cell(2)->haveRole = true;
  // Feet at columns 0 and 2 (the water between them is not under a foot).
  auto [ok, cells] = Judge(Unit(wide, {2, 0, 0}, {{-2, 0, 0}, {2, 0, 0}}), {2, 0, 0});
  EXPECT_FALSE(ok);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0], Cell(0));
  EXPECT_EQ(cells[1], Cell(2));

  // The feet are at x = 4 and 7. The last cell, centred on 4, reaches to 5, so the second foot
  // finds nothing and a single cell is reported.
  auto [offOk, offCells] = Judge(Unit(Conf({}, false), {4, 0, 0}, {{0, 0, 0}, {3, 0, 0}}), {4, 0, 0});
  EXPECT_FALSE(offOk) << "every foot must be over some cell, also with placeGrid false";
  EXPECT_EQ(offCells.size(), 1u);
}

// The cell under the platform is water, which a grass-only fighter cannot use. Being accepted
// there therefore means that the platform's grass was judged instead; with a carrying or dead
// platform that offer is gone.
TEST_F(Placement, PlatformsOfferTheirGroundWhileAliveAndFree) {
  auto grassOnly = Conf({GridType::草地});
  struct Case {
    bool carrying, dead;
    bool placeable;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (auto& c : cases) {
    // Each case starts without the platform of the one before.
    Cell(1)->planeRole = nullptr;
    PlatformOn(Cell(1), c.carrying, c.dead);
    EXPECT_EQ(Judge(Unit(grassOnly, {}), {2, 0, 0}).first, c.placeable)
        << "carrying " << c.carrying << " dead " << c.dead;
  }
  Cell(1)->planeRole = nullptr;
  PlatformOn(Cell(1));
  EXPECT_FALSE(Judge(Unit(Conf({GridType::水池}, true, true), {}), {2, 0, 0}).first) << "no platform on a platform";
  Cell(1)->haveRole = true;
  EXPECT_TRUE(Judge(Unit(Conf({}, false), {}), {2, 0, 0}).first) << "placeGrid false over an occupied water cell";
}

}  // namespace
