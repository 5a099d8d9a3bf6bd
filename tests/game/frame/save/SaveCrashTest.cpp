// Crash consistency of the player's save: a kill at every byte and every step of a save, and of a
// recovery, is followed by a start that loads the old or the new record, never the first-run
// defaults while a good record existed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/StorageFaults.h"
#include "engine/World.h"
#include "game/frame/save/DataSaveMgr.h"
#include "support/Session.h"

namespace {

namespace fs = std::filesystem;
using engine::StorageFaults;

const std::string kSaveFile = "Game/Player/Player_0.1.4.qsv";

class SaveCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEnabled(false);
    // Thousands of small files are written and removed: memory-backed when the machine has it,
    // so that a busy disk does not slow the loops down.
    if (fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0)
      dir = "/dev/shm/lanehold-crash-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    else
      dir = testsupport::TempDir("crash");
    engine::Storage::SetRoot(dir);
  }
  void TearDown() override {
    StorageFaults::Clear();
    engine::Log::SetEnabled(true);
    fs::remove_all(dir);
  }

  /// A scene with the manager, run to its first frame.
  DataSaveMgr* Start() {
    world = std::make_unique<engine::World>();
    auto* m = world->CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    world->Step(0.02f);
    return m;
  }
  /// No faults armed; flushes skipped, as they change nothing a process sees.
  static void Calm() {
    StorageFaults::Clear();
    StorageFaults::SkipFlushes(true);
  }
  /// A fresh storage folder prepared by `setup`; then `act` runs with the fault armed by `arm`.
  void Run(const std::function<void()>& setup, const std::function<void()>& arm, const std::function<void()>& act) {
    Calm();
    fs::remove_all(dir);
    setup();
    Calm();
    arm();
    act();
  }
  /// Steps and bytes of `act` without faults.
  std::pair<int, std::size_t> Measure(const std::function<void()>& setup, const std::function<void()>& act) {
    Run(setup, [] {}, act);
    return {StorageFaults::steps(), StorageFaults::bytes()};
  }
  /// The coins a start after the kill loads; also checks that the start left no temporaries.
  int CoinsAtNextStart() {
    Calm();
    int coin = Start()->playerData.coin;
    fs::path dir = fs::path(engine::Storage::root()) / "Game" / "Player";
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    return coin;
  }
  /// Runs `act` killed at every byte and before every step, then checks the next start's coins.
  void KillEverywhere(const std::function<void()>& setup, const std::function<void()>& act,
                      const std::vector<int>& allowed) {
    auto [steps, bytes] = Measure(setup, act);
    ASSERT_GT(steps, 0);
    auto check = [&](const std::string& where) {
      int coin = CoinsAtNextStart();
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), coin), allowed.end()) << where << ": " << coin << " coins";
    };
    for (std::size_t n = 0; n <= bytes; ++n) {
      Run(setup, [n] { StorageFaults::KillAfterBytes(n); }, act);
      EXPECT_TRUE(StorageFaults::killed());
      check("killed after byte " + std::to_string(n));
    }
    for (int k = 0; k < steps; ++k) {
      Run(setup, [k] { StorageFaults::KillBeforeStep(k); }, act);
      check("killed before step " + std::to_string(k));
    }
  }

  std::unique_ptr<engine::World> world;
  std::string dir;  ///< the storage root, emptied before each run
};

// The first record holds 5 coins (its backup the first-run record); the save writes 15.
TEST_F(SaveCrash, KilledSaveLeavesTheOldOrTheNewRecord) {
  DataSaveMgr* m = nullptr;
  KillEverywhere([&] { (m = Start())->AddPlayerCoin(5); }, [&] { m->AddPlayerCoin(10); }, {5, 15});
}

TEST_F(SaveCrash, KilledRecoveryLeavesTheBackupToRecoverFrom) {
  // The save file is damaged; its backup holds the record of 5 coins.
  auto damaged = [&] {
    Start()->AddPlayerCoin(5);
    Start()->AddPlayerCoin(10);
    std::ofstream(engine::SaveLib::PathOf(kSaveFile)) << "{\"player\": {\"coin\": ";
  };
  KillEverywhere(damaged, [&] { Start(); }, {5});
  // Killed again in the recovery that follows the first kill.
  const int steps = Measure(damaged, [&] { Start(); }).first;
  for (int first = 0; first < steps; ++first) {
    for (int second = 0; second <= steps; ++second) {
      Run(damaged, [first] { StorageFaults::KillBeforeStep(first); }, [&] { Start(); });
      Calm();
      StorageFaults::KillBeforeStep(second);
      Start();
      EXPECT_EQ(CoinsAtNextStart(), 5) << "killed before step " << first << ", then before step " << second;
    }
  }
  // Missing altogether: removed by hand, or left so by an older build's interrupted recovery.
  auto missing = [&] {
    Start()->AddPlayerCoin(5);
    Start()->AddPlayerCoin(10);
    fs::remove(engine::SaveLib::PathOf(kSaveFile));
  };
  KillEverywhere(missing, [&] { Start(); }, {5});
}

}  // namespace
