// Target searches by row give exactly the answers of the plain search through every unit: the
// same seeded battles played both ways dump the same bytes after a minute of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/AssetStore.h"
#include "engine/Host.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "game/battle/GridMgr.h"
#include "game/battle/LevelChooseMgr.h"
#include "game/battle/TeamIndex.h"
#include "game/frame/catalog/PoolMgr.h"
#include "game/units/RoleAbCo.h"
#include "game/units/RoleAbRegistry.h"
#include "game/units/UnitRig.h"
#include "lanehold/StressBattle.h"
#include "support/Session.h"

namespace {

constexpr float kIndexTestDt = 0.02f;
constexpr int kMinuteOfFrames = 3000;

/// Runs `play` in a fresh world with fresh saves and returns every dump it printed.
template <class F>
std::string PlayedWith(bool linear, const std::string& name, F&& play) {
  TeamIndex::linearSearch = linear;
  engine::Storage::SetRoot(testsupport::TempDir(name + (linear ? "-linear" : "-index")));
  PoolMgr::Instance().Clear();
  engine::Random::Seed(11);
  std::ostringstream dumps;
  {
    engine::World world;
    engine::ScriptSession session(world, kIndexTestDt, dumps);
    play(session);
  }
  TeamIndex::linearSearch = false;
  engine::Log::TakeLines();
  return dumps.str();
}

class TeamIndexBattle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store.Open(LANEHOLD_SOURCE_CONTENT));
    LevelChooseMgr::everyLevel = true;
    engine::Log::SetEcho(false);
    engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
  }
  engine::AssetStore store;
};

// The positions asked for a row cover every unit standing in it now, ascending and once each,
// however the rows changed since the index was made: told one by one, with questions between
// (the index keeps the changed positions between questions), and asked for two rows at once.
TEST(TeamIndexRows, CandidatesCoverEveryUnitOfTheRowsAsRowsChange) {
  unittest::UnitRig rig;
  const std::vector<std::shared_ptr<Grid>> rowCells = {unittest::Cell(0, 0), unittest::Cell(0, 1), unittest::Cell(0, 2)};
  auto team = std::make_shared<Team>();
  std::vector<RoleMoveCo*> moves;
  for (int i = 0; i < 6; ++i) {
    RoleCo* unit = rig.Unit("team2", 1, 0, unittest::Conf(10, 0, 0), rowCells[std::size_t(i % 3)]);
    team->teamRoleList.emplace_back(&unit->gameObject());
    moves.push_back(unit->roleMoveCo.get());
  }
  TeamIndex index(team);
  struct Step { int unit, row; };  // row -1: off the grid
  const Step steps[] = {{0, 1}, {4, 0}, {4, 2}, {2, -1}, {5, 0}, {0, 0}};
  auto check = [&](const std::vector<std::shared_ptr<Grid>>& cells, const char* at) {
    std::vector<std::uint32_t> scratch, again;
    const std::vector<std::uint32_t>* picked = index.Candidates(cells, scratch);
    ASSERT_NE(picked, nullptr) << at;
    // Asked again with nothing told between, the union kept from the first question.
    const std::vector<std::uint32_t> first = *picked;
    picked = index.Candidates(cells, again);
    ASSERT_NE(picked, nullptr) << at;
    EXPECT_EQ(*picked, first) << at << ": asked again";
    EXPECT_TRUE(std::adjacent_find(picked->begin(), picked->end(), std::greater_equal<>()) == picked->end()) << at;
    for (std::uint32_t i = 0; i < moves.size(); ++i)
      if (GridMgr::ISGridSameRow(cells, moves[i]->gridList)) {
        EXPECT_TRUE(std::binary_search(picked->begin(), picked->end(), i)) << at << ": unit " << i;
      }
  };
  for (auto& row : rowCells) check({row}, "as made");
  for (const Step& step : steps) {
    auto& cells = moves[std::size_t(step.unit)]->gridList;
    cells.clear();
    if (step.row >= 0) cells.push_back(rowCells[std::size_t(step.row)]);
    TeamIndex::RowsChanged(moves[std::size_t(step.unit)]->gameObject());
    const std::string at = "after unit " + std::to_string(step.unit) + " went to row " + std::to_string(step.row);
    for (auto& row : rowCells) check({row}, at.c_str());
    check({rowCells[0], rowCells[2]}, at.c_str());
  }
}

// The objects of a tag a search of the list must judge are every listed unit and every other
// holder of a RoleAbCo that bear the tag, however the registry and the tags changed since the
// index was made.
TEST(TeamIndexOutsiders, UnitsToJudgeNamesEveryHolderOfARoleAbCoAsTheRegistryChanges) {
  const std::string wanted = "team2";
  std::vector<std::unique_ptr<engine::GameObject>> objects;
  std::set<const engine::GameObject*> ours;
  auto make = [&](const char* tag) {
    objects.push_back(engine::GameObject::CreateDetached("unit"));
    objects.back()->tag = tag;
    objects.back()->AddComponent<RoleAbCo>();
    ours.insert(objects.back().get());
    return objects.back().get();
  };
  auto team = std::make_shared<Team>();
  for (int i = 0; i < 3; ++i) team->teamRoleList.emplace_back(make("team2"));
  make("team1");
  make("team1");
  make("team2");
  TeamIndex index(team);
  std::shared_ptr<TeamIndex> later;
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"as made", [] {}},
      {"an outsider gone", [&] { objects[3].reset(); }},
      {"a listed unit gone", [&] { objects[0].reset(); }},
      {"an outsider's tag changed to the one asked", [&] { objects[4]->tag = "team2"; }},
      {"a listed unit's tag changed", [&] { objects[1]->tag = "team1"; }},
      {"a later index of the same list made", [&] { later = std::make_shared<TeamIndex>(team); }},
      {"a second RoleAbCo on a listed unit", [&] { objects[2]->AddComponent<RoleAbCo>(); }},
      {"an outsider made since", [&] { make("team2"); }},
      {"an outsider's tag changed away", [&] { objects[5]->tag = "team1"; }},
      {"the outsider made since gone", [&] { objects.back().reset(); }},
  };
  for (const Change& change : changes) {
    change.make();
    std::set<const engine::GameObject*> plain, judged;
    for (auto& e : RoleAbRegistry::Entries())
      if (ours.count(&e.ab->gameObject()) && e.ab->gameObject().tag == wanted) plain.insert(&e.ab->gameObject());
    std::vector<TeamIndex::ToJudge> out;
    index.UnitsToJudge({}, false, wanted, out);
    for (auto& j : out)
      if (ours.count(j.unit)) judged.insert(j.unit);
    EXPECT_EQ(judged, plain) << change.what;
  }
}

TEST_F(TeamIndexBattle, StressBattleIsTheSameWithThePlainSearch) {
  auto play = [](engine::ScriptSession& s) {
    lanehold::StartSandbox(s);
    lanehold::FillStressBattle(80);
    for (int part = 0; part < 6; ++part) {
      s.RunFrames(kMinuteOfFrames / 6);
      s.Dump("scene");
    }
  };
  std::string indexed = PlayedWith(false, "stress", play);
  std::string linear = PlayedWith(true, "stress", play);
  ASSERT_GT(indexed.size(), 100000u);
  EXPECT_TRUE(indexed == linear) << "the dumps first differ at byte "
                                 << std::mismatch(indexed.begin(), indexed.end(), linear.begin(), linear.end()).first -
                                        indexed.begin();
}

TEST_F(TeamIndexBattle, SandboxSessionIsTheSameWithThePlainSearch) {
  std::ifstream in(testsupport::ScriptPath("roster_sandbox.json"));
  std::stringstream text;
  text << in.rdbuf();
  auto script = engine::ReadJson(text.str(), "roster_sandbox.json");
  ASSERT_TRUE(script.value) << script.error;
  auto play = [&](engine::ScriptSession& s) { ASSERT_EQ(s.Run(*script.value), 0); };
  std::string indexed = PlayedWith(false, "sandbox", play);
  std::string linear = PlayedWith(true, "sandbox", play);
  ASSERT_GT(indexed.size(), 100000u);
  EXPECT_TRUE(indexed == linear) << "the dumps first differ at byte "
                                 << std::mismatch(indexed.begin(), indexed.end(), linear.begin(), linear.end()).first -
                                        indexed.begin();
}

}  // namespace
