// Target searches by row give exactly the answers of the plain search through every unit: the
// same seeded battles played both ways dump the same bytes after a minute of play.
#include <gtest/gtest.h>

#include <fstream>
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
#include "game/battle/LevelChooseMgr.h"
#include "game/battle/TeamIndex.h"
#include "game/frame/catalog/PoolMgr.h"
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
