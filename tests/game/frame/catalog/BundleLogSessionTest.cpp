// The character bundle's path goes to the game's log, not to the terminal.
#include <gtest/gtest.h>

#include "support/Session.h"

namespace {

TEST(BundleLogSession, TheBundlePathIsLoggedButNotPrinted) {
  auto r = testsupport::RunSession(R"([{"load": "FightScene1"}, {"frames": 3}, {"dump": "log"}])",
                                   testsupport::TempDir("bundlelog"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto logs = r.Dumps("log");
  ASSERT_EQ(logs.size(), 1u);
  bool logged = false;
  for (auto& line : logs[0]["lines"]) logged |= line.get<std::string>().starts_with("jar:file://");
  EXPECT_TRUE(logged) << logs[0].dump();
  EXPECT_EQ(r.err.find("jar:file://"), std::string::npos) << r.err;
}

}  // namespace
