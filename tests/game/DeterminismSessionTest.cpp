// A whole battle, run twice with one seed from empty data folders, prints the same bytes.
#include <gtest/gtest.h>

#include "support/Session.h"

using namespace testsupport;

namespace {

TEST(Determinism, AWholeBattleReplaysByteForByte) {
  auto a = RunSession(ScriptPath("battle_victory.json"), TempDir("data"), {"--seed", "11"});
  auto b = RunSession(ScriptPath("battle_victory.json"), TempDir("data"), {"--seed", "11"});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  ASSERT_FALSE(a.lines.empty());
  EXPECT_EQ(a.lines, b.lines);
}

}  // namespace
