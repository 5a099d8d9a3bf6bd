// A check that fires in a test is a fault unless the test took its report (Check::TakeReports).
// Each test starts with no sites reported, so a test sees its own reports whatever ran before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Check.h"

namespace {

std::vector<std::string>& Left() {
  static std::vector<std::string> left;
  return left;
}

class ChecksPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::Check::Reset(); }
  void OnTestEnd(const ::testing::TestInfo& t) override {
    for (auto& r : engine::Check::TakeReports())
      Left().push_back(std::string(t.test_suite_name()) + "." + t.name() + ": check failed: " + r);
  }
};

class NoChecksLeft : public ::testing::Environment {
 public:
  void SetUp() override { ::testing::UnitTest::GetInstance()->listeners().Append(new ChecksPerTest); }
  void TearDown() override {
    for (auto& r : Left()) ADD_FAILURE() << r;
  }
};

[[maybe_unused]] auto* const gNoChecks = ::testing::AddGlobalTestEnvironment(new NoChecksLeft);

}  // namespace
