// LH_CHECK: reports once per call site, names the object, yields false and lets play go on.
#include <gtest/gtest.h>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Fails LH_CHECK from a free function, from a component's Update and through LH_CHECK_OBJ, then
// reads back what was recorded with Check::TakeReports. The failure count and the reports belong
// to Check rather than to a World, so they outlast the world that caused them. Each test therefore
// takes its own reports, which leaves the list empty for the next one. The last two tests provoke
// reports from World itself: asking for the current world when there is none, and destroys that
// keep queuing more.
class Guarded : public Component {
  LH_COMPONENT(Guarded)
 public:
  GameObject* target = nullptr;
  int reached = 0;
  void Update() override {
    if (!LH_CHECK(target, "no target")) return;
    ++reached;
  }
};
LH_REGISTER_COMPONENT(Guarded);

bool FreeGuard(const void* p) { return LH_CHECK(p, "free function saw null"); }

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(Check, ReportsOncePerSiteWithFileLineAndMessageAndYieldsFalse) {
  // The count runs on across tests, so only its growth is compared.
  int before = Check::failures();
  EXPECT_FALSE(FreeGuard(nullptr));
  EXPECT_FALSE(FreeGuard(nullptr));
  int x = 0;
  EXPECT_TRUE(FreeGuard(&x));
  EXPECT_EQ(Check::failures() - before, 2) << "each failure counts";
  auto reports = Check::TakeReports();
  // Both null calls fail at the one LH_CHECK inside FreeGuard, so two failures give one report.
  ASSERT_EQ(reports.size(), 1u) << "a second failure at the same site is not reported again";
  EXPECT_TRUE(Contains(reports[0], "CheckTest.cpp:")) << reports[0];
  EXPECT_TRUE(Contains(reports[0], "free function saw null")) << reports[0];
  EXPECT_TRUE(Check::TakeReports().empty()) << "reports are taken once";
}

TEST(Check, InsideAComponentNamesTheObjectPath) {
  World world;
  auto* parent = world.CreateObject("Battle");
  auto* g = world.CreateObject("Guard", parent);
  auto* guard = g->AddComponent<Guarded>();
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(guard->reached, 0);
  auto reports = Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Contains(reports[0], ": Battle/Guard: no target")) << reports[0];
  guard->target = parent;
  world.Step(0.1f);
  EXPECT_EQ(guard->reached, 1) << "the caller goes on once the reference is there";
}

TEST(Check, NamesAGivenObject) {
  World world;
  auto* g = world.CreateObject("Cell");
  EXPECT_FALSE(LH_CHECK_OBJ(g, false, "cell has no conf"));
  auto reports = Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Contains(reports[0], ": Cell: cell has no conf")) << reports[0];
}

TEST(Check, CurrentWorldWithoutOneIsReportedAndGivesAStandIn) {
  ASSERT_EQ(World::CurrentOrNull(), nullptr);
  World& w = World::Current();
  EXPECT_EQ(w.roots().size(), 0u);
  EXPECT_EQ(World::CurrentOrNull(), nullptr) << "the stand-in never becomes current";
  auto reports = Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Contains(reports[0], "no world")) << reports[0];
}

int gRespawns = 0;

// Each destroy queues another, a hundred times over.
class Respawner : public Component {
  LH_COMPONENT(Respawner)
 public:
  void OnDestroy() override {
    // The old value is tested: calls seeing 0 to 99 queue another, and the one seeing 100 stops,
    // leaving 101.
    if (gRespawns++ < 100) World::Current().Destroy(gameObject().AddComponent<Respawner>());
  }
};
LH_REGISTER_COMPONENT(Respawner);

TEST(Check, DestroysThatNeverSettleAreReportedAndFinishedNextFrame) {
  World world;
  auto* g = world.CreateObject("Loop");
  world.Destroy(g->AddComponent<Respawner>());
  world.Step(0.1f);
  auto reports = Check::TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Contains(reports[0], "destroys still queued after 64 rounds")) << reports[0];
  // The second frame runs what the first left queued, bringing OnDestroy to 101 calls: the first
  // component and the hundred that followed.
  world.Step(0.1f);
  EXPECT_EQ(gRespawns, 101);
  EXPECT_EQ(g->GetComponent<Respawner>(), nullptr);
}

}  // namespace
