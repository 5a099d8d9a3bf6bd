// Atomic writes under the storage fault hook: a kill at any byte or step, or a failing step,
// leaves the old file or the new one, and the temporaries of killed writes are cleared away.
#include "engine/StorageFaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Storage.h"
#include "support/Session.h"

namespace fs = std::filesystem;
using engine::StorageFaults;

namespace {

class Faults : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::TempDir("faults");
    engine::Storage::SetRoot(root.string());
    target = (root / "slot.json").string();
    StorageFaults::Clear();
  }
  void TearDown() override {
    // The faults are static state, so one left armed would strike the next test's writes.
    StorageFaults::Clear();
    fs::remove_all(root);
  }

  std::string Contents() const {
    std::string s;
    EXPECT_TRUE(engine::Storage::ReadFile(target, s));
    return s;
  }
  int Temps() const {
    int n = 0;
    // The comparison adds 1 for each name that holds the marker and 0 for the others.
    for (auto& e : fs::directory_iterator(root)) n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
  }
  /// Starts each run from the old file, flushes off.
  void Reset() {
    // Clearing first keeps an armed fault from hitting the write of the old file; clearing again
    // afterwards starts the byte and step counts at zero for the write under test. Skipping of
    // flushes is set anew after each clear.
    StorageFaults::Clear();
    StorageFaults::SkipFlushes(true);
    fs::remove_all(root);
    ASSERT_TRUE(engine::Storage::WriteAtomic(target, kOld));
    StorageFaults::Clear();
    StorageFaults::SkipFlushes(true);
  }

  const std::string kOld = "the old record";
  const std::string kNew = "the new record, longer than the old";
  fs::path root;
  std::string target;
};

TEST_F(Faults, KillAtAnyByteOrStepLeavesTheOldOrTheNewFile) {
  Reset();
  ASSERT_TRUE(engine::Storage::WriteAtomic(target, kNew));
  // This run without a fault measures a whole write, so the loop over steps below follows the
  // writer if its number of steps changes.
  const int steps = StorageFaults::steps();
  ASSERT_EQ(StorageFaults::bytes(), kNew.size());
  // The last round kills after all 35 bytes are written: the temporary is complete, but it has not
  // replaced the target, so the old record must still be there.
  for (std::size_t n = 0; n <= kNew.size(); ++n) {
    SCOPED_TRACE("killed after byte " + std::to_string(n));
    Reset();
    StorageFaults::KillAfterBytes(n);
    EXPECT_FALSE(engine::Storage::WriteAtomic(target, kNew));
    EXPECT_TRUE(StorageFaults::killed());
    EXPECT_EQ(Contents(), kOld);
    EXPECT_EQ(Temps(), 1) << "a kill leaves its temporary behind";
  }
  for (int k = 0; k < steps; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    Reset();
    StorageFaults::KillBeforeStep(k);
    (void)engine::Storage::WriteAtomic(target, kNew);
    // The return value is ignored above because a kill at a late step may come after the new file
    // is in place. Only a mixed or partial record is wrong.
    std::string now = Contents();
    EXPECT_TRUE(now == kOld || now == kNew) << now;
  }
}

TEST_F(Faults, FailingStepLeavesTheOldFileAndNoTemporary) {
  using Step = StorageFaults::Step;
  for (Step step : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
    SCOPED_TRACE(int(step));
    Reset();
    // A failed step, unlike a kill, leaves the writer running, so it can remove its own temporary.
    // The sync step can fail even with flushes skipped.
    StorageFaults::FailNext(step);
    EXPECT_FALSE(engine::Storage::WriteAtomic(target, kNew));
    EXPECT_EQ(Contents(), kOld);
    EXPECT_EQ(Temps(), 0);
  }
}

TEST_F(Faults, TemporariesOfKilledWritesAreRemovedAtTheNextStart) {
  Reset();
  StorageFaults::KillAfterBytes(3);
  (void)engine::Storage::WriteAtomic((root / "prefs.json").string(), "{\"volume\": 3}\n");
  // Stands for a restart: the killed state ends, while the files it left stay on disk.
  StorageFaults::Clear();
  std::ofstream(root / "notes.txt") << "not a temporary";
  ASSERT_EQ(Temps(), 1);
  engine::Prefs::Reload();  // the preferences are opened on start
  EXPECT_EQ(Temps(), 0);
  EXPECT_EQ(Contents(), kOld);
  EXPECT_TRUE(fs::exists(root / "notes.txt"));
}

}  // namespace
