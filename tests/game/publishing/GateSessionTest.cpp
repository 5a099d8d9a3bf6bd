// The gate as a scripted session sees it: a fixed local time and the gate dump.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Session.h"

namespace {

TEST(GateSession, FixedClockAnswersInTheZoneOfTheRun) {
  const char* old = std::getenv("TZ");
  // The text is copied before setenv, which may invalidate what the pointer refers to; later the
  // pointer is only tested for null.
  const std::string saved = old ? old : "";
  // Set before the runs, because --clock gives a local time without a zone.
  setenv("TZ", "CST-8", 1);
  const std::string script = R"([{"dump": "gate"}])";
  struct Case {
    const char* clock;
    bool workDay, freeTime, weekend;
  };
  for (const Case& c : {Case{"2024-02-04T10:00:00", true, true, true}, Case{"2024-10-01T10:00:00", false, false, false},
                        Case{"2024-03-06T06:59:00", false, true, false}}) {
    auto r = testsupport::RunSession(script, testsupport::TempDir("gate_session"), {"--clock", c.clock});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto gate = r.Dumps("gate");
    ASSERT_EQ(gate.size(), 1u) << c.clock;
    // Comparing the whole text also catches an extra or missing key. The order written here does
    // not matter, since nlohmann::json sorts object keys.
    EXPECT_EQ(gate[0].dump(), nlohmann::json({{"dump", "gate"},
                                              {"restricted", false},
                                              {"isWorkDay", c.workDay},
                                              {"inFreeTime", c.freeTime},
                                              {"isWeekend", c.weekend}})
                                  .dump())
        << c.clock;
  }
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
}

TEST(GateSession, BadClockOrEndpointStopsBeforeTheFirstStep) {
  const std::string script = R"([{"dump": "gate"}])";
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // February 30 has the right form but is no date; the second clock lacks the T and the seconds.
  // The URLs fail on a path and on the scheme.
  const Case cases[] = {
      {{"--clock", "2024-02-30T10:00:00"}, "--clock 2024-02-30T10:00:00"},
      {{"--clock", "2024-02-04 10:00"}, "--clock"},
      {{"--geo-url", "https://geo.example/getIp"}, "--geo-url"},
      {{"--geo-url", "file:///etc/passwd"}, "--geo-url"},
  };
  for (const Case& c : cases) {
    auto r = testsupport::RunSession(script, testsupport::TempDir("gate_bad"), c.args);
    // Exit code 2 with no output lines shows that the script's dump never ran, and the error text
    // must name the option at fault.
    EXPECT_EQ(r.exitCode, 2) << c.args[1];
    EXPECT_TRUE(r.lines.empty()) << c.args[1];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

}  // namespace
