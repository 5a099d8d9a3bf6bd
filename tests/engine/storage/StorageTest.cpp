/*
 * Checks the engine's files on disk: atomic writes and the default data folder, JSON save files
 * addressed by key, and the preferences. One fixture serves three suites under alias names. For
 * each test it makes a new temporary folder and sets a data folder inside it as the storage root,
 * which is static and which save names and preferences are resolved against. The root lies one
 * level down, so a test can look beside it for files that got out or switch to a second root.
 */
#include "engine/Storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::OJson;

namespace {

const std::string kSave = "Game/Player/Player_0.1.4.qsv";

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lanehold-storage-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and the final
    // name is known only after the call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    base = tmpl;
    // The folder is only named here, not created, so the first write of a test also has to create
    // its parent folders.
    root = base / "data";
    engine::Storage::SetRoot(root.string());
  }
  void TearDown() override { fs::remove_all(base); }

  static std::string Read(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(engine::Storage::ReadFile(p.string(), s)) << p;
    return s;
  }
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // Directory order is unspecified, so compare the result directly only when one name is expected.
  static std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
  }

  fs::path base, root;
};

using Storage = StorageFixture;
using SaveLib = StorageFixture;
using Prefs = StorageFixture;

// A file-size limit makes the write fail half way, for root as for anyone.
TEST_F(Storage, FailedWriteLeavesOldFileIntact) {
  const fs::path target = root / "Game" / "slot.json";
  ASSERT_TRUE(engine::Storage::WriteAtomic(target.string(), "old"));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
  // writer can handle.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Copying the saved limits keeps the hard limit as it was, so the soft limit can be raised again
  // without special rights.
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 64 KiB against a limit of 4 KiB breaks off partway. The result is only stored here, so that
  // the limit and the handler are restored before any check can leave the test.
  const bool wrote = engine::Storage::WriteAtomic(target.string(), std::string(64 * 1024, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(wrote);
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"slot.json"});  // no temporary left

  // A folder that cannot exist (its parent is a file) fails before anything is written.
  Write(root / "blocker", "file");
  EXPECT_FALSE(engine::Storage::WriteAtomic((root / "blocker" / "x.json").string(), "new"));
  EXPECT_EQ(Read(root / "blocker"), "file");

  ASSERT_TRUE(engine::Storage::WriteAtomic(target.string(), "new"));
  EXPECT_EQ(Read(target), "new");
}

TEST_F(Storage, DefaultRootFollowsXdgDataHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because changing the variable may invalidate the pointer that getenv returned.
  const std::string keptXdg = oldXdg ? oldXdg : "";
  const char* home = std::getenv("HOME");
  ASSERT_TRUE(home && *home);
  struct Case {
    const char* xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"/srv/xdg", "/srv/xdg/lanehold"},
      {"", std::string(home) + "/.local/share/lanehold"},         // empty counts as unset
      {"relative/dir", std::string(home) + "/.local/share/lanehold"},  // XDG ignores relative paths
  };
  for (const auto& c : cases) {
    ::setenv("XDG_DATA_HOME", c.xdg, 1);
    EXPECT_EQ(engine::Storage::DefaultRoot(), c.expected) << "XDG_DATA_HOME=" << c.xdg;
  }
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::Storage::DefaultRoot(), std::string(home) + "/.local/share/lanehold");
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (oldXdg) ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
}

TEST_F(SaveLib, SaveLoadAndKeyExists) {
  EXPECT_FALSE(engine::SaveLib::KeyExists(kSave, "player"));
  // Starting from a stale text shows that Load clears the error even when it returns nothing.
  std::string error = "stale";
  EXPECT_FALSE(engine::SaveLib::Load(kSave, "player", &error));
  EXPECT_EQ(error, "") << "a missing file is not an unreadable one";

  OJson player = {{"playerName", "player"}, {"roleList", {"低阶史莱姆", "兔兔豌豆射手"}}, {"coin", 0}, {"speed", 0.1}};
  ASSERT_TRUE(engine::SaveLib::Save(kSave, "player", player));
  ASSERT_TRUE(engine::SaveLib::Save(kSave, "other", OJson{{"n", 1}}));
  // Saving one key again replaces its value and must leave the other key in the same file alone.
  player["coin"] = 40;
  ASSERT_TRUE(engine::SaveLib::Save(kSave, "player", player));

  EXPECT_TRUE(engine::SaveLib::KeyExists(kSave, "player"));
  EXPECT_TRUE(engine::SaveLib::KeyExists(kSave, "other"));
  EXPECT_FALSE(engine::SaveLib::KeyExists(kSave, "nobody"));
  EXPECT_FALSE(engine::SaveLib::Load(kSave, "nobody", &error));
  EXPECT_EQ(error, "");
  auto loaded = engine::SaveLib::Load(kSave, "player", &error);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(error, "");
  // Comparing the text instead of the objects also catches a change in the order of the fields.
  EXPECT_EQ(loaded->dump(), player.dump()) << "fields keep their order and values";
  EXPECT_EQ(engine::SaveLib::Load(kSave, "other")->at("n"), 1);

  EXPECT_EQ(engine::SaveLib::PathOf(kSave), (root / kSave).string());
  // Puts a preferences file under the root, so that the listing below has something to leave out.
  ASSERT_TRUE(engine::Prefs::Save());
  Write(root / "Game" / "Player" / "Player_0.1.4.qsv.tmp-abc123", "{");
  EXPECT_EQ(engine::SaveLib::Files(), std::vector<std::string>{kSave}) << "no prefs, no temporaries";
}

TEST_F(SaveLib, UnreadableFileIsReportedAndKept) {
  // A cut-off object, an array, an empty file and a plain string: the array and the string are
  // valid JSON, but a save file must hold an object of keys.
  for (const std::string text : {"{\"player\": {", "[1, 2]", "", "\"text\""}) {
    Write(root / kSave, text);
    std::string error;
    EXPECT_FALSE(engine::SaveLib::Load(kSave, "player", &error));
    EXPECT_NE(error, "") << text;
    EXPECT_FALSE(engine::SaveLib::KeyExists(kSave, "player")) << text;
    // A save keeps the file's other keys, so with contents it cannot read it refuses instead of
    // overwriting them. Once the file is removed, the same save works.
    EXPECT_FALSE(engine::SaveLib::Save(kSave, "player", OJson{{"coin", 1}})) << text;
    EXPECT_EQ(Read(root / kSave), text) << "left for the game to keep aside";
  }
  EXPECT_TRUE(engine::Storage::Remove(engine::SaveLib::PathOf(kSave)));
  EXPECT_TRUE(engine::SaveLib::Save(kSave, "player", OJson{{"coin", 1}}));
}

TEST_F(SaveLib, NamesOutsideTheRootAreRejected) {
  fs::create_directories(root);
  // Climbing out, an absolute path, climbing out after first going in, an empty name, and a folder
  // without a file name.
  for (const std::string name : {"../escape.qsv", "/tmp/escape.qsv", "Game/../../escape.qsv", "", "Game/"}) {
    std::string error;
    EXPECT_EQ(engine::SaveLib::PathOf(name), "") << name;
    EXPECT_FALSE(engine::SaveLib::Save(name, "k", OJson{{"v", 1}})) << name;
    EXPECT_FALSE(engine::SaveLib::Load(name, "k", &error)) << name;
    EXPECT_NE(error, "") << name;
  }
  EXPECT_FALSE(fs::exists(base / "escape.qsv"));
  EXPECT_NE(engine::SaveLib::PathOf("./Game/a.qsv"), "");
}

TEST_F(Prefs, RoundTripThroughFile) {
  EXPECT_EQ(engine::Prefs::GetInt("Level", 7), 7);
  engine::Prefs::SetInt("Level", 3);
  engine::Prefs::SetInt("BGMEnabled", 0);
  engine::Prefs::SetInt("Gone", 1);
  engine::Prefs::DeleteKey("Gone");
  ASSERT_TRUE(engine::Prefs::Save());
  // Keys come out sorted by name, not in the order they were set: Level was set first.
  EXPECT_EQ(engine::Prefs::All().dump(), R"({"BGMEnabled":0,"Level":3})");

  engine::Prefs::SetInt("Level", 9);
  engine::Prefs::Reload();  // unsaved changes are dropped
  EXPECT_EQ(engine::Prefs::GetInt("Level"), 3);
  EXPECT_TRUE(engine::Prefs::HasKey("BGMEnabled"));
  EXPECT_FALSE(engine::Prefs::HasKey("Gone"));
  EXPECT_EQ(OJson::parse(Read(root / "prefs.json")), engine::Prefs::All());

  // Another root has its own preferences; a damaged file reads as empty.
  engine::Storage::SetRoot((base / "other").string());
  // Changing the root is enough to switch preferences; no Reload is needed, here or on the way
  // back below.
  EXPECT_FALSE(engine::Prefs::HasKey("Level"));
  Write(base / "other" / "prefs.json", "{not json");
  engine::Prefs::Reload();
  EXPECT_EQ(engine::Prefs::All(), OJson::object());
  engine::Storage::SetRoot(root.string());
  EXPECT_EQ(engine::Prefs::GetInt("Level"), 3);
}

}  // namespace
