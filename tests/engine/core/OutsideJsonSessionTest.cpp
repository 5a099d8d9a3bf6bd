// `lanehold run` and `check` meeting outside JSON they cannot use: script files, save files,
// preferences and content that no reader should choke on end as a message, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

using namespace testsupport;

namespace {

// Runs whole sessions and content checks on JSON that is too deep or holds numbers too large, and
// looks at the exit code and the text that comes out. A bad script stops the run with code 2,
// while bad saves and preferences leave it at 0 and show up in the dumps. Bad content files make
// the check end with 1 and one line for each. This folder is the content that the sessions run on.
const std::string kContent = std::string(LANEHOLD_TEST_DATA) + "/core";

// Lists nested `depth` deep with nothing inside: 2 gives [[]].
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(OutsideJson, BadScriptFilesExitTwoSayingWhy) {
  struct Case {
    std::string script;
    std::string message;
  } cases[] = {
      {R"([{"frames": 1e999}])", "script: not valid JSON ([json.exception.out_of_range.406] number overflow"},
      {"[" + Deep(50000) + "]", "script: not valid JSON (nested deeper than 256 levels)"},
      {R"([{"frames": 1}, {"dump": )" + Deep(50000) + "}]", "script: not valid JSON (nested deeper than 256 levels)"},
      {"[{\"frames\": 1}", "script: not valid JSON ([json.exception.parse_error"},
  };
  for (auto& c : cases) {
    auto r = RunSession(c.script, TempDir("data"), {"--content", kContent});
    EXPECT_EQ(r.exitCode, 2) << c.message;
    // Only the start of the library's message is given, so it is searched for and not compared
    // whole.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(OutsideJson, UnreadableSavesAndPrefsAreDumpedWithoutACrash) {
  std::string data = TempDir("data");
  std::filesystem::create_directories(data + "/Game");
  const std::string huge = R"({"player": {"coin": 1e999}})";
  const std::string deep = R"({"player": {"coin": 1}, "other": )" + Deep(50000) + "}";
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the session starts.
  std::ofstream(data + "/Game/huge.qsv") << huge;
  std::ofstream(data + "/Game/deep.qsv") << deep;
  std::ofstream(data + "/prefs.json") << R"({"BGMEnabled": 4294967296, "Level": 3, "Big": 1e10})";
  auto r = RunSession(ScriptPath("core_storage.json"), data, {"--content", kContent});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto save = r.Dumps("save");
  ASSERT_EQ(save.size(), 1u);
  // An unreadable save is dumped as its size in bytes, so the dump shows that the file is there
  // without holding its text.
  EXPECT_EQ(save[0]["files"]["Game/huge.qsv"], nlohmann::json({{"unreadable", huge.size()}}));
  EXPECT_EQ(save[0]["files"]["Game/deep.qsv"], nlohmann::json({{"unreadable", deep.size()}}));
  auto prefs = r.Dumps("prefs");
  ASSERT_EQ(prefs.size(), 1u);
  // 4294967296 and 1e10 are both past the range of int. The whole object is compared, so neither
  // may appear beside Level.
  EXPECT_EQ(prefs[0]["values"], nlohmann::json({{"Level", 3}})) << "a value an int cannot hold keeps its default";
}

TEST(OutsideJson, CheckNamesEachBadContentFile) {
  namespace fs = std::filesystem;
  const fs::path dir = TempDir("content");
  fs::create_directories(dir / "Prefab");
  fs::copy_file(kContent + "/project.json", dir / "project.json");
  std::string deep = R"({"type": "Template", "root": )";
  // Each round opens an object and a list, two levels at a time, which makes 100000 levels from
  // 50000 rounds.
  for (int i = 0; i < 50000; ++i) deep += R"({"name": "a", "children": [)";
  deep += R"({"name": "z"})";
  for (int i = 0; i < 50000; ++i) deep += "]}";
  // The last brace closes the outermost object, so the text is well formed and depth is the only
  // thing wrong with it.
  std::ofstream(dir / "Prefab/deep.json") << deep << "}";
  std::ofstream(dir / "Prefab/huge.json") << R"({"type": "Template", "root": {"name": "A", "note": 1e999}})";
  std::ofstream(dir / "Prefab/font.json")
      << R"({"type": "Template", "root": {"name": "T", "components": {"Text": {"fontSize": 4294967496}}}})";
  auto r = RunLanehold({"check", "--content", dir.string()});
  EXPECT_EQ(r.exitCode, 1);
  // The full list is compared: the good project.json is not named, and the files come in name
  // order although huge.json was written before font.json. A dash stands where an unreadable file
  // has no object or field to name.
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         "Prefab/deep.json: -: -: not valid JSON (nested deeper than 256 levels)",
                         "Prefab/font.json: T: Text.fontSize: 4294967496 is out of range (-2147483648 to 2147483647)",
                         "Prefab/huge.json: -: -: not valid JSON ([json.exception.out_of_range.406] number overflow "
                         "parsing '1e999')",
                     }))
      << r.err;
}

}  // namespace
