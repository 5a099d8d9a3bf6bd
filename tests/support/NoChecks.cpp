// A check that fires in a test is a fault unless the test took its report (Check::TakeReports).
#include <gtest/gtest.h>

#include "engine/Check.h"

namespace {

class NoChecksLeft : public ::testing::Environment {
 public:
  void TearDown() override {
    for (auto& r : engine::Check::TakeReports()) ADD_FAILURE() << "check failed: " << r;
  }
};

[[maybe_unused]] auto* const gNoChecks = ::testing::AddGlobalTestEnvironment(new NoChecksLeft);

}  // namespace
