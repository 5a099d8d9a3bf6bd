// `lanehold bench` prints one JSON object per case with the fields runs are compared by. Only
// the fields are checked here: timings depend on the machine.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/Session.h"

namespace {

std::set<std::string> KeysOf(const nlohmann::json& j) {
  std::set<std::string> keys;
  for (auto& [k, v] : j.items()) keys.insert(k);
  return keys;
}

TEST(BenchCommand, QuickStressRunPrintsTheComparedFields) {
  auto r = testsupport::RunLanehold({"bench", "--quick", "--case", "stress", "--case", "startup", "--n", "250"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 2u) << r.err;
  auto startup = nlohmann::json::parse(r.lines[0]);
  EXPECT_EQ(KeysOf(startup), (std::set<std::string>{"case", "content_ms", "first_frame_ms"}));
  EXPECT_EQ(startup["case"], "startup");
  auto stress = nlohmann::json::parse(r.lines[1]);
  EXPECT_EQ(KeysOf(stress), (std::set<std::string>{"case", "n", "median_ms", "p99_ms", "frames", "units",
                                                   "projectiles", "peak_rss_mb"}));
  EXPECT_EQ(stress["case"], "stress");
  EXPECT_EQ(stress["n"], 250);
  EXPECT_EQ(stress["frames"], 20);
  // Every enemy is on the field after the warm-up, and a quarter as many characters with them.
  EXPECT_GE(stress["units"].get<int>(), 250 + 250 / 4 - 50);
  for (const char* field : {"median_ms", "p99_ms", "peak_rss_mb"}) EXPECT_GT(stress[field].get<double>(), 0) << field;
}

TEST(BenchCommand, QuickSettlementRunPrintsTheComparedFields) {
  auto r = testsupport::RunLanehold({"bench", "--quick", "--case", "settlement"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 1u) << r.err;
  auto line = nlohmann::json::parse(r.lines[0]);
  EXPECT_EQ(KeysOf(line), (std::set<std::string>{"case", "workers", "animals", "median_ms", "p99_ms"}));
  EXPECT_EQ(line["case"], "settlement");
  EXPECT_EQ(line["workers"], 200);
  EXPECT_EQ(line["animals"], 300);
  for (const char* field : {"median_ms", "p99_ms"}) EXPECT_GT(line[field].get<double>(), 0) << field;
}

// The campaign case plays the walkthroughs beside the content; content without them is named.
TEST(BenchCommand, TheCampaignCaseNamesTheWalkthroughItCannotFind) {
  const std::string content = testsupport::ShippedContentCopy("benchwalk");
  auto r = testsupport::RunLanehold({"bench", "--quick", "--case", "campaign", "--content", content});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_NE(r.err.find("campaign: the walkthrough of level 0 is not at "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("level0_win.json"), std::string::npos) << r.err;
}

}  // namespace
