// Save files no JSON reader should choke on: each is moved aside and the backup restored, with the
// reason in the log, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "game/frame/save/DataSaveMgr.h"
#include "support/Session.h"
#include "support/StoredFiles.h"

namespace {


const std::string kHostileSaveFile = "Game/Player/Player_0.1.4.qsv";

using testsupport::ReadStored;
using testsupport::WriteStored;

// Deep(2) gives "[[]]". At 50000 the nesting is far beyond the 256 levels named in the expected
// reason.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Both arguments are pasted in as raw JSON text, so a case can supply a number such as 1e999 or a
// list of the wrong element type. extraList becomes finishedLevelIdList.
std::string Record(const std::string& coin, const std::string& extraList = "[]") {
  return R"({"playerName": "player", "roleList": ["僵尸"], "buildList": [], "simRoleList": [], "coin": )" + coin +
         R"(, "finishedLevelIdList": )" + extraList + R"(, "unlockLevelIdList": [0, 1]})";
}

// The coin value 4294967496 is 2^32 + 200. Cut down to 32 bits it would become a believable 200,
// so the range has to be tested before narrowing.
TEST(HostileSave, EachIsKeptAsideAndTheBackupRestored) {
  struct Case {
    const char* what;
    std::string damaged;
    const char* reason;
  } cases[] = {
      {"a number JSON cannot hold", R"({"player": )" + Record("1e999") + "}", "number overflow"},
      {"deep nesting inside the record", R"({"player": )" + Record("1", Deep(50000)) + "}",
       "nested deeper than 256 levels"},
      {"deep nesting under another key", R"({"other": )" + Deep(50000) + R"(, "player": )" + Record("1") + "}",
       "nested deeper than 256 levels"},
      {"coin beyond an int", R"({"player": )" + Record("4294967496") + "}",
       "coin: 4294967496 is out of range (-2147483648 to 2147483647)"},
      {"coin of 1e10", R"({"player": )" + Record("1e10") + "}", "coin: 10000000000.0 is out of range"},
      {"a level id of the wrong type", R"({"player": )" + Record("1", R"([{"id": 0}])") + "}",
       "finishedLevelIdList[0]: expected a whole number, got an object"},
      {"a record that is a list", R"({"player": [1, 2]})", "player"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Storage::SetRoot(testsupport::TempDir("hostile-save"));
    engine::Log::SetEnabled(true);
    engine::Log::TakeLines();
    WriteStored(kHostileSaveFile, c.damaged);
    // The backup comes from the same Record builder with 42 coins, a value no damaged case
    // contains, so reading 42 means the backup was used.
    WriteStored(kHostileSaveFile + ".bak", R"({"player": )" + Record("42") + "}");

    engine::World world;
    auto* m = world.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    world.Step(0.02f);
    EXPECT_EQ(m->playerData.coin, 42) << "progress comes back from the backup";
    EXPECT_EQ(ReadStored(kHostileSaveFile + ".unreadable"), c.damaged) << "the damaged file is kept aside";
    auto lines = engine::Log::TakeLines();
    // Stops the test here if nothing was logged, because the checks below index lines[0].
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("is unreadable ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("restored the last good save"), std::string::npos) << lines[0];
  }
}

TEST(HostileSave, CoinRewardsStopAtTheLimit) {
  engine::Storage::SetRoot(testsupport::TempDir("hostile-save"));
  engine::Log::SetEnabled(false);
  {
    engine::World world;
    auto* m = world.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
    world.Step(0.02f);
    // 2147483600 + 100 would be 2147483700, which is 53 more than an int can hold. The total must
    // stop at 2147483647 rather than overflow.
    m->playerData.coin = 2147483600;
    m->AddPlayerCoin(100);
    EXPECT_EQ(m->playerData.coin, 2147483647);
    // Adds again from exactly the limit, where there is no room left at all.
    m->AddPlayerCoin(100);
    EXPECT_EQ(m->playerData.coin, 2147483647);
  }
  // The first world has ended with its scope, so this manager depends on the file. The largest int
  // must itself pass the range check on loading.
  engine::World again;
  auto* back = again.CreateObject("DataSaveMgr")->AddComponent<DataSaveMgr>();
  again.Step(0.02f);
  EXPECT_EQ(back->playerData.coin, 2147483647) << "the saved total reads back";
}

}  // namespace
