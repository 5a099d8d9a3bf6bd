// Managers register as the single instance of their kind; a second live one is reported.
#include <gtest/gtest.h>

#include "engine/Check.h"
#include "engine/World.h"
#include "game/frame/ToolMgr.h"

// Follows the manager's shared slot through its life: a second live manager takes it over and
// causes one report, and once both are destroyed the slot is empty and a new manager may take it
// without a report.
TEST(SingleInstance, SecondLiveManagerIsReportedAndSlotEmptiesWithIt) {
  engine::World world;
  auto* first = world.CreateObject("Tools")->AddComponent<ToolMgr>();
  EXPECT_EQ(ToolMgr::Instance.get(), first);
  auto* second = world.CreateObject("MoreTools")->AddComponent<ToolMgr>();
  EXPECT_EQ(ToolMgr::Instance.get(), second) << "the newer one takes over";
  // Taking the reports also empties the list, which the last check relies on.
  auto reports = engine::Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("MoreTools: a second ToolMgr while one is alive"), std::string::npos) << reports[0];

  world.Destroy(&second->gameObject());
  world.Destroy(&first->gameObject());
  // Destroyed objects go during a step, so the slot is read only after one.
  world.Step(0.1f);
  EXPECT_EQ(ToolMgr::Instance.get(), nullptr) << "the slot empties with its manager";
  auto* third = world.CreateObject("Tools")->AddComponent<ToolMgr>();
  EXPECT_EQ(ToolMgr::Instance.get(), third);
  EXPECT_TRUE(engine::Check::TakeReports().empty()) << "a manager after the old one went is no fault";
}
