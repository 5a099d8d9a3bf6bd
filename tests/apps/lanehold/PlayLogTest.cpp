// The window's log goes to lanehold.log in the data folder, not to the terminal.
#ifdef LANEHOLD_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/Session.h"

namespace {

// Runs `lanehold play` once plain and once with --verbose, and checks that a known log line
// reaches the data folder's log both times but standard error only in the verbose run.
std::string PlayLogText(const std::string& dataDir) {
  std::ifstream in(dataDir + "/lanehold.log");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PlayLog, GoesToTheDataFolderAndToStandardErrorOnlyWhenVerbose) {
  // Must come before the run: SDL reads the variable when it starts video, and the dummy driver
  // needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (bool verbose : {false, true}) {
    std::string data = testsupport::TempDir(verbose ? "logverbose" : "logquiet");
    std::vector<std::string> args = {"play", "--data-dir", data, "--screenshot",
                                     testsupport::TempDir("logshot") + "/shot.png", "--after", "0.1"};
    if (verbose) args.push_back("--verbose");
    auto r = testsupport::RunLanehold(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(PlayLogText(data).find("Saving player data at: "), std::string::npos) << "the first start's line";
    // Comparing two bools covers both runs: found when verbose, absent when not.
    EXPECT_EQ(r.err.find("Saving player data at: ") != std::string::npos, verbose) << r.err;
  }
}

}  // namespace
#endif
