// The lane grid: cell types, position queries, distances and the sorting-order rule.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "LaneFixture.h"
#include "engine/SpriteMask.h"

using lanetest::Lane;

// The cases pin an order of -500 per unit of y plus -50 per unit of x, each term truncated on its
// own: (2.5, 1.25) gives -625 and -125. At (0.019, 0.0019) both terms are -0.95 and drop to 0,
// whereas truncating their sum of -1.9 would give -1.
TEST(GridSort, OrderFollowsHeightThenColumn) {
  struct Case {
    float x, y;
    int order, rowOnly;
  };
  // trunc rounds towards zero on both terms, also below the origin.
  const Case cases[] = {
      {0, 0, 0, 0},           {1, 2, -1050, -1000},   {-1.5f, -0.3f, 150 + 75, 150},
      {0.019f, 0.0019f, 0, 0}, {2.5f, 1.25f, -625 - 125, -625},
  };
  for (auto& c : cases) {
    EXPECT_EQ(GridCo::ChangeSort(c.x, c.y), c.order) << c.x << "," << c.y;
    EXPECT_EQ(GridCo::ChangeSortOnlyY(c.x, c.y), c.rowOnly) << c.x << "," << c.y;
  }
  EXPECT_GT(GridCo::ChangeSort(0, 1), GridCo::ChangeSort(0, 2)) << "lower on the screen draws in front";
  EXPECT_GT(GridCo::ChangeSort(1, 1), GridCo::ChangeSort(2, 1)) << "further left draws in front";
}

// The type alternates with the parity of column plus row, picking from the fixture's list of
// grass, then soil. Names read row_column while gridPos holds (column, row), so the last record,
// 1_2, sits at (2, 1); its sum is 3, which makes it soil.
TEST_F(Lane, DefaultTypesFormAChessBoardStartingWithTheFirst) {
  Build(2, 3);
  ASSERT_EQ(grid->GridList.size(), 6u);
  for (auto& g : grid->GridList) {
    int sum = int(g->gridPos.x + g->gridPos.y);
    EXPECT_EQ(g->gridConf, sum % 2 ? soil : grass) << g->gridName;
  }
  EXPECT_EQ(grid->GridList[5]->gridName, "1_2");
  EXPECT_EQ(grid->GridList[5]->gridPos, (engine::Vec2{2, 1}));
  EXPECT_EQ(grid->gridRowNum, 2);
  ASSERT_EQ(grid->lastColumnGridList.size(), 2u);
  EXPECT_EQ(grid->lastColumnGridList[1]->gridName, "1_2");
  EXPECT_EQ(grid->firstColumnGridList[1]->gridName, "1_0");
}

// Positions in a level's entries are (column, row). Cell (1, 0) stands in both entries and stays
// water. Cell (0, 0) would be grass on the chess board, so finding soil there shows that the
// second entry was applied as well.
TEST_F(Lane, LevelCellTypesComeFirstEarlierEntryWinning) {
  level->initGridConf.push_back({water, {{1, 0}, {2, 1}}});
  level->initGridConf.push_back({soil, {{1, 0}, {0, 0}}});
  Build(2, 3);
  EXPECT_EQ(grid->GetGridByGridPos(1, 0)->gridConf, water) << "the earlier entry wins";
  EXPECT_EQ(grid->GetGridByGridPos(2, 1)->gridConf, water);
  EXPECT_EQ(grid->GetGridByGridPos(0, 0)->gridConf, soil);
  EXPECT_EQ(grid->GetGridByGridPos(0, 1)->gridConf, soil) << "the rest keep the chess board";
}

TEST_F(Lane, WaterCellsShowTheirMasksRangedAroundTheCell) {
  level->initGridConf.push_back({water, {{1, 0}}});
  Build(1, 2);
  for (auto& g : grid->GridList) {
    auto* co = g->gridGo->GetComponent<GridCo>();
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->grid, g) << "the cell's component holds the grid's own record";
    // The fixture's cells carry no masks and Build has already run a frame, so the masks are made
    // here and Init is called by hand once all three are set.
    auto mask = [&](const char* n) { return world.CreateObject(n, g->gridGo.get())->AddComponent<engine::SpriteMask>(); };
    co->mask = mask("mask");
    co->maskTemp = mask("maskTemp");
    co->maskBullet = mask("maskBullet");
    co->Init();
  }
  auto* dry = grid->GridList[0]->gridGo->GetComponent<GridCo>();
  auto* wet = grid->GridList[1]->gridGo->GetComponent<GridCo>();  // at (2, 0)
  EXPECT_FALSE(dry->mask->gameObject().activeSelf());
  EXPECT_FALSE(dry->maskBullet->gameObject().activeSelf());
  ASSERT_TRUE(wet->mask->gameObject().activeSelf());
  // The expected orders follow the sorting rule around the cell at (2, 0). The front, 450, is the
  // order at (1, -1), one unit left and below; the back starts from the -150 of (3, 0) and goes 90
  // lower. The other two masks leave out the column term, hence 500 and -90.
  EXPECT_EQ(wet->mask->frontSortingOrder, 500 - 50);
  EXPECT_EQ(wet->mask->backSortingOrder, -150 - 90);
  EXPECT_EQ(wet->maskTemp->frontSortingOrder, 500);
  EXPECT_EQ(wet->maskTemp->backSortingOrder, -90);
  EXPECT_EQ(wet->maskBullet->backSortingOrder, -90);
}

TEST_F(Lane, EachCellWearsTheLookOfItsTypeAndALaterTypeReplacesIt) {
  auto tufts = std::make_shared<engine::Template>();
  tufts->root = std::make_unique<engine::GameObject>("tufts");
  tufts->root->transform().SetLocalPosition({0, 0.25f, 0});
  grass->gridLook = tufts;
  Build(1, 2);  // grass at (0, 0), soil without a look at (1, 0)
  auto* onGrass = grid->GridList[0]->gridGo->GetComponent<GridCo>();
  auto* onSoil = grid->GridList[1]->gridGo->GetComponent<GridCo>();
  ASSERT_TRUE(onGrass->look);
  EXPECT_EQ(onGrass->look->parent(), &onGrass->gameObject());
  EXPECT_EQ(onGrass->look->transform().position(), (engine::Vec3{0, 0.25f, 0})) << "placed by the template, on the cell";
  EXPECT_FALSE(onSoil->look);
  EXPECT_EQ(onGrass->gameObject().children().front()->name, "redBottom") << "the first child stays the ground's place";

  // The cell turned to soil: the grass look goes, and nothing takes its place.
  engine::GameObject* old = onGrass->look.get();
  // The component shares the grid's own record, so the type is changed there and Init reads it
  // again.
  onGrass->grid->gridConf = soil;
  onGrass->Init();
  EXPECT_FALSE(onGrass->look);
  world.Step(0.02f);
  // The children are searched after a full frame, so a removal put off until the frame's end still
  // counts. The old look is compared by address and not dereferenced, since it may be gone by now.
  for (auto& c : onGrass->gameObject().children()) EXPECT_NE(c.get(), old);
}

// Cells lie 2 apart and reach 1 on each axis, bounds included. So (1, 1) touches four cells and
// (3, 2.5) touches both 1_1 and 1_2, and the order of GridList decides. At (4, 3.5) the nearest
// row is 1.5 below, out of reach.
TEST_F(Lane, PositionsMapToTheFirstCellWithinReach) {
  Build(2, 3);
  auto at = [&](engine::Vec3 p) {
    auto g = grid->GetGridByPos(p);
    return g ? g->gridName : std::string("none");
  };
  EXPECT_EQ(at({1, 1, 7}), "0_0") << "1.0 away on both axes still counts, the earlier cell wins; z ignored";
  EXPECT_EQ(at({3, 2.5f, 0}), "1_1");
  EXPECT_EQ(at({4, 2.5f, 0}), "1_2");
  EXPECT_EQ(at({-1.01f, 0, 0}), "none");
  EXPECT_EQ(at({4, 3.5f, 0}), "none");
  EXPECT_EQ(grid->GetGridByGridPos(3, 0), nullptr);
  EXPECT_EQ(grid->GetGridByGridPos(0, -1), nullptr);
  EXPECT_EQ(grid->GetGridByRow(1).size(), 3u);
}

TEST_F(Lane, PositionLookupsAgreeWithAScanOfTheCells) {
  // The first cell of GridList within 1 on both axes, found by walking them all.
  auto scanned = [&](engine::Vec3 p) -> std::shared_ptr<Grid> {
    for (auto& g : grid->GridList)
      if (std::fabs(p.x - g->pos.x) <= 1 && std::fabs(p.y - g->pos.y) <= 1) return g;
    return nullptr;
  };
  // Several probes sit exactly on an edge or just past it: (5, 3) is the outer corner of the last
  // cell, (5, 3.01) already outside.
  const engine::Vec3 probes[] = {{0, 0, 0},       {1, 1, 0},     {1.0001f, 0, 0}, {-1, -1, 0}, {-1.0001f, 0, 0},
                                 {3, 2.5f, 0},    {4, 2, 0},     {5, 3, 0},       {5, 3.01f, 0}, {2.99f, 0.5f, 0},
                                 {-0.5f, 2, 0},   {1e6f, 0, 0},  {-3, -3, 7}};
  auto agree = [&](const char* grids) {
    for (auto& p : probes) EXPECT_EQ(grid->GetGridByPos(p), scanned(p)) << grids << " " << p.x << "," << p.y;
  };
  Build(2, 3);  // cells 2 apart: some probes reach two, and the earlier wins
  agree("near");
  // Cells far apart are looked up another way; the answers stay the scan's.
  world.FindPath("GridGo/row1/cell2")->transform().SetPosition({1e6f - 0.5f, 0.5f, 0});
  world.FindPath("GridGo/row0/cell0")->transform().SetPosition({1, 0.5f, 0});
  // The grid is built again so that its records take the moved positions. Cell 1_2 now lies at
  // (999999.5, 0.5) and answers the probe at x = 1e6, half a unit away on both axes, which found
  // nothing in the near layout.
  grid->GetGrid();
  agree("far");
}

TEST_F(Lane, PositionLookupsAgreeWithAScanAtEveryCellEdge) {
  auto scanned = [&](engine::Vec3 p) -> std::shared_ptr<Grid> {
    for (auto& g : grid->GridList)
      if (std::fabs(p.x - g->pos.x) <= 1 && std::fabs(p.y - g->pos.y) <= 1) return g;
    return nullptr;
  };
  // Around each cell's reach on both axes: the edges, a float either side, the middle, and well
  // outside the grid on every side.
  auto around = [](float c) {
    std::vector<float> v;
    for (float e : {c - 1, c + 1}) {
      v.push_back(e);
      // The neighbouring floats catch a lookup that rounds differently from the scan's own <= 1
      // test.
      v.push_back(std::nextafter(e, -1e30f));
      v.push_back(std::nextafter(e, 1e30f));
    }
    for (float d : {0.f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f}) v.push_back(c + d);
    return v;
  };
  auto agree = [&](const char* layout) {
    std::vector<float> xs, ys;
    for (auto& g : grid->GridList) {
      for (float x : around(g->pos.x)) xs.push_back(x);
      for (float y : around(g->pos.y)) ys.push_back(y);
    }
    for (float far : {-40.f, 40.f, 1e6f}) xs.push_back(far), ys.push_back(far);
    // Each x meets each y. Twelve cells with 13 values each, plus 3 far ones, make 159 values per
    // axis and 25281 points per layout; one more offset in the list above would add nearly 4000.
    for (float x : xs)
      for (float y : ys) {
        auto want = scanned({x, y, 3});
        EXPECT_EQ(grid->GetGridByPos({x, y, 3}), want) << layout << " " << x << "," << y;
        EXPECT_EQ(grid->GridRefByPos({x, y, 3}), want) << layout << " " << x << "," << y;
      }
  };
  Build(3, 4);  // cells 2 apart, on whole numbers: reaches touch
  agree("2 apart");
  // Cells closer than their reach, off whole numbers and below zero: a point reaches up to four.
  auto place = [&](float dx, float dy, float x0, float y0) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j)
        world.FindPath("GridGo/row" + std::to_string(i) + "/cell" + std::to_string(j))
            ->transform()
            .SetPosition({x0 + dx * float(j), y0 + dy * float(i), 0});
    grid->GetGrid();
  };
  place(1.6f, 1.3f, -3.3f, -2.1f);
  agree("1.6 by 1.3 apart");
  // Here the reaches overlap far more: columns 0.7 apart and rows 0.45 apart put up to three of
  // each within 1 of a point, so as many as nine cells compete and the earliest must win.
  place(0.7f, 0.45f, 0.05f, -0.95f);
  agree("packed");
  // Later cells before earlier ones in space: the earlier in the list still wins.
  place(-1.1f, -0.9f, 2.5f, 1.5f);
  agree("reversed");
}

// The distance between two lists is the smallest over their pairs. Rows 0 and 2 against row 1 give
// 1; columns 0 and 1 against column 3 give 3 and 2, so 2. An empty list yields the largest float,
// and two empty lists share no row.
TEST_F(Lane, RowAndColumnDistances) {
  Build(3, 4);
  auto at = [&](float x, float y) { return grid->GetGridByGridPos(x, y); };
  std::vector<std::shared_ptr<Grid>> a{at(0, 0), at(1, 2)}, b{at(3, 1)}, none;
  EXPECT_FLOAT_EQ(GridMgr::GetGridListRowDis(a, b), 1);
  EXPECT_FLOAT_EQ(GridMgr::GetGridListColumnDis(a, b), 2);
  EXPECT_EQ(GridMgr::GetGridListRowDis(none, b), std::numeric_limits<float>::max());
  EXPECT_EQ(GridMgr::GetGridListColumnDis(a, none), 3.4028235e38f);
  EXPECT_FALSE(GridMgr::ISGridSameRow(a, b));
  EXPECT_TRUE(GridMgr::ISGridSameRow(a, {at(3, 2)}));
  EXPECT_FALSE(GridMgr::ISGridSameRow(none, none));
}

TEST_F(Lane, SettlementSkipsTheExtraRows) {
  level->gameMode = GameMode::Sim模拟;
  Build(3, 2);
  // The extra rows are named only now: build the grid again.
  game->gameMode = GameMode::Sim模拟;
  // Build creates the game manager and the rows itself, so a row can be named as extra only after
  // it has run.
  game->MoreGrid = {world.FindPath("GridGo/row1")};
  grid->GetGrid();
  // The row count still includes the skipped row, while the cells of rows 0 and 2 alone are
  // listed: 2 × 2 = 4. Code that multiplies rows by columns would overcount here.
  EXPECT_EQ(grid->gridRowNum, 3);
  EXPECT_EQ(grid->GridList.size(), 4u);
  EXPECT_EQ(grid->GetGridByPos({0, 2, 0}), nullptr) << "no cell over a skipped row";
  EXPECT_EQ(grid->lastColumnGridList.size(), 2u);
}
