// The save manager: first-run defaults, add operations that skip duplicates but always write, and
// recovery from a save file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/StorageFaults.h"
#include "engine/World.h"
#include "game/frame/save/DataSaveMgr.h"
#include "support/Session.h"
#include "support/StoredFiles.h"

namespace {

namespace fs = std::filesystem;

const std::string kFile = "Game/Player/Player_0.1.4.qsv";

using testsupport::ReadStored;
using testsupport::WriteStored;

class SaveData : public ::testing::Test {
 protected:
  // Draining the log here lets the tests compare the complete list of lines a start writes. One
  // test also calls this by hand to begin each of its cases afresh.
  void SetUp() override {
    engine::Storage::SetRoot(testsupport::TempDir("save"));
    engine::Log::SetEnabled(true);
    engine::Log::TakeLines();
  }
  /// A scene with the manager, run to its first frame.
  DataSaveMgr* Start() {
    // Assigning a new World destroys the previous one, so a manager pointer from an earlier Start
    // must not be used afterwards. That is why the tests take the result again after each restart.
    world = std::make_unique<engine::World>();
    auto* m = world->CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    world->Step(0.02f);
    return m;
  }
  std::unique_ptr<engine::World> world;
};

TEST_F(SaveData, FirstRunWritesDefaultsAndSecondRunKeepsThem) {
  auto* m = Start();
  EXPECT_EQ(m->saveName, "Player_0.1.4.qsv");
  EXPECT_EQ(m->playerData.playerName, "player");
  EXPECT_EQ(m->playerData.roleList, (std::vector<std::string>{"低阶史莱姆", "兔兔豌豆射手"}));
  EXPECT_EQ(m->playerData.buildList, (std::vector<std::string>{"小树木", "小浆果丛", "小金矿"}));
  EXPECT_EQ(m->playerData.simRoleList, (std::vector<std::string>{"稻草工人"}));
  EXPECT_EQ(m->playerData.coin, 0);
  EXPECT_TRUE(m->playerData.finishedLevelIdList.empty());
  EXPECT_EQ(m->playerData.unlockLevelIdList, (std::vector<int>{0}));
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"Saving player data at: " + kFile}));
  EXPECT_TRUE(engine::SaveLib::KeyExists(kFile, "player"));

  m->AddPlayerCoin(7);
  // Taken after the coins were added, so the second start can be shown to only read: the stored
  // bytes must be identical afterwards.
  std::string before = ReadStored(kFile);
  m = Start();
  EXPECT_EQ(m->playerData.coin, 7) << "every scene reads the record fresh";
  EXPECT_EQ(ReadStored(kFile), before);
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"Player data already exists at: " + kFile}));
}

TEST_F(SaveData, AddOperationsSkipDuplicatesButAlwaysWrite) {
  auto* m = Start();
  auto role = std::make_shared<RoleAbConf>();
  role->roleName = "僵尸";
  auto known = std::make_shared<RoleAbConf>();
  known->roleName = "低阶史莱姆";
  auto build = std::make_shared<SimBuildConf>();
  build->simBuild.buildName = "小金矿";
  auto worker = std::make_shared<SimRoleConf>();
  worker->simRoleAb.roleName = "伐木工人";

  // Winning the same level twice: coins twice, everything else once.
  for (int win = 0; win < 2; ++win) {
    m->AddPlayerCoin(50);
    m->AddPlayerRole({role, known});
    m->AddPlayerBuild({build});
    m->AddPlayerWorker({worker});
    m->AddPlayerFinishedLevel({0});
    m->AddPlayerUnlockLevel({1, 0});
  }
  // Restarting makes the checks below look at what reached the file, not at what the first manager
  // held in memory.
  m = Start();
  // Two wins of 50 coins give 100. The role list gains only 僵尸, and only once, because 低阶史莱姆 was
  // already among the defaults.
  EXPECT_EQ(m->playerData.coin, 100);
  EXPECT_EQ(m->playerData.roleList, (std::vector<std::string>{"低阶史莱姆", "兔兔豌豆射手", "僵尸"}));
  EXPECT_EQ(m->playerData.buildList.size(), 3u);
  EXPECT_EQ(m->playerData.simRoleList, (std::vector<std::string>{"稻草工人", "伐木工人"}));
  EXPECT_EQ(m->playerData.finishedLevelIdList, (std::vector<int>{0}));
  // The list starts as {0}. Adding {1, 0} appends 1 and skips 0, and the second win adds nothing.
  EXPECT_EQ(m->playerData.unlockLevelIdList, (std::vector<int>{0, 1}));

  m->playerData.coin = 999;  // an in-memory change, written by the next add even when it adds nothing
  m->AddPlayerRole({});
  EXPECT_EQ(Start()->playerData.coin, 999);
}

TEST_F(SaveData, EachReplaceFirstKeepsTheLastGoodFileAsBackup) {
  auto* m = Start();
  std::string first = ReadStored(kFile);
  // The first add moves the first-run record into the backup and the second add moves the 5-coin
  // record there, so the backup is one save behind the main file.
  m->AddPlayerCoin(5);
  EXPECT_EQ(ReadStored(kFile + ".bak"), first);
  std::string second = ReadStored(kFile);
  m->AddPlayerCoin(5);
  EXPECT_EQ(ReadStored(kFile + ".bak"), second);
}

TEST_F(SaveData, UnreadableSaveIsKeptAsideAndTheBackupRestored) {
  // The 42 coins and the single role differ from the first-run values of 0 coins and two roles, so
  // falling back to defaults cannot pass for a restored backup.
  const std::string good = R"({"player": {"playerName": "player", "roleList": ["僵尸"], "buildList": [],
    "simRoleList": [], "coin": 42, "finishedLevelIdList": [0], "unlockLevelIdList": [0, 1]}})";
  struct Case {
    const char* what;
    std::string damaged;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"not JSON", "\x01\x02 garbage"},
      {"not an object", "[1, 2, 3]"},
      {"wrong shape", R"({"player": {"playerName": "player", "coin": "lots"}})"},
      {"record not an object", R"({"player": [1, 2]})"},
      {"list of the wrong kind", R"({"player": {"roleList": [1]}})"},
      {"empty", ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh folder, the .unreadable file of the previous case would still occupy the
    // name, and the next damaged file would be kept under a numbered one instead.
    SetUp();
    WriteStored(kFile, c.damaged);
    WriteStored(kFile + ".bak", good);
    auto* m = Start();
    EXPECT_EQ(m->playerData.coin, 42) << "progress comes back from the backup";
    EXPECT_EQ(m->playerData.roleList, (std::vector<std::string>{"僵尸"}));
    EXPECT_EQ(ReadStored(kFile + ".unreadable"), c.damaged) << "the damaged file is kept aside";
    auto lines = engine::Log::TakeLines();
    // Two lines are expected: the recovery report, then the ordinary message for an existing
    // record, because loading goes on as usual once the backup is in place.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("kept it as " + kFile + ".unreadable"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("restored the last good save"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Player data already exists at: " + kFile);
  }
}

TEST_F(SaveData, UnreadableSaveWithoutBackupStartsOverAndKeepsEveryDamagedFile) {
  WriteStored(kFile, "{broken");
  // The plain .unreadable name is already taken, so the new damaged file must go to .unreadable-2
  // and leave the earlier one untouched.
  WriteStored(kFile + ".unreadable", "an earlier damaged file");
  auto* m = Start();
  EXPECT_EQ(m->playerData.coin, 0);
  EXPECT_EQ(m->playerData.roleList.size(), 2u) << "first-run defaults";
  EXPECT_EQ(ReadStored(kFile + ".unreadable"), "an earlier damaged file");
  EXPECT_EQ(ReadStored(kFile + ".unreadable-2"), "{broken");
  auto lines = engine::Log::TakeLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("no good backup"), std::string::npos) << lines[0];
  // With neither a readable save nor a backup, the start ends on the first-run path and logs the
  // same line as a new player.
  EXPECT_EQ(lines[1], "Saving player data at: " + kFile);
}

TEST_F(SaveData, MissingFieldsTakeDefaultsAndUnknownFieldsAreWrittenBack) {
  // An older version's record lacks simRoleList and finishedLevelIdList; a newer one added gems.
  WriteStored(kFile, R"({"player": {"playerName": "player", "roleList": ["僵尸"], "buildList": [], "coin": 42,
    "unlockLevelIdList": [0, 1], "gems": 3, "pets": {"cat": [1, 2]}}})");
  auto* m = Start();
  EXPECT_EQ(m->playerData.coin, 42);
  EXPECT_EQ(m->playerData.roleList, (std::vector<std::string>{"僵尸"}));
  EXPECT_EQ(m->playerData.simRoleList, (std::vector<std::string>{"稻草工人"})) << "the first-run value";
  EXPECT_TRUE(m->playerData.finishedLevelIdList.empty());
  EXPECT_EQ(engine::Log::TakeLines(), (std::vector<std::string>{"Player data already exists at: " + kFile}));
  // A missing field does not count as damage: the record loads in place and nothing is moved
  // aside.
  EXPECT_FALSE(fs::exists(engine::SaveLib::PathOf(kFile + ".unreadable")));

  m->AddPlayerCoin(1);
  auto stored = engine::SaveLib::Load(kFile, "player");
  ASSERT_TRUE(stored);
  // The loaded 42 plus the 1 just added. The same write must also carry gems and pets, which
  // playerData does not use.
  EXPECT_EQ((*stored)["coin"], 43);
  EXPECT_EQ((*stored)["gems"], 3);
  EXPECT_EQ((*stored)["pets"].dump(), R"({"cat":[1,2]})");
  EXPECT_EQ((*stored)["simRoleList"].dump(), R"(["稻草工人"])") << "every field this version knows is written";
  // A second save catches unknown fields that survive only the first write after loading.
  m->AddPlayerCoin(1);
  EXPECT_EQ((*engine::SaveLib::Load(kFile, "player"))["gems"], 3) << "kept on every later save";
}

TEST_F(SaveData, MissingSaveWithAGoodBackupIsRestoredNotStartedOver) {
  // The first add stores 5 coins and the second stores 15, pushing the 5-coin record into the
  // backup. Once the main file is removed, the start can bring back 5, not 15.
  Start()->AddPlayerCoin(5);
  Start()->AddPlayerCoin(10);  // the backup now holds 5 coins
  fs::remove(engine::SaveLib::PathOf(kFile));
  // Drops the lines of the two preparing starts, so that only the recovery is examined.
  engine::Log::TakeLines();
  EXPECT_EQ(Start()->playerData.coin, 5);
  auto lines = engine::Log::TakeLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Player data at " + kFile + " is missing; restored the last good save from " + kFile + ".bak");
  EXPECT_EQ(lines[1], "Player data already exists at: " + kFile);
}

TEST_F(SaveData, BackupThatCannotBePutBackIsNeverOverwritten) {
  Start()->AddPlayerCoin(5);
  Start()->AddPlayerCoin(10);
  fs::remove(engine::SaveLib::PathOf(kFile));
  engine::StorageFaults::Clear();
  // Armed after the preparing saves, so the failure hits the rename that would put the backup back
  // and not one of theirs.
  engine::StorageFaults::FailNext(engine::StorageFaults::Step::Rename);  // the restore fails
  auto* m = Start();
  engine::StorageFaults::Clear();
  // If this add wrote a file, the next start would find an ordinary save and never look at the
  // backup. The main file must stay absent for the 5 coins to be recoverable.
  m->AddPlayerCoin(1);  // this session writes nothing
  EXPECT_FALSE(fs::exists(engine::SaveLib::PathOf(kFile)));
  EXPECT_EQ(Start()->playerData.coin, 5) << "the next start restores the backup";
}

}  // namespace
