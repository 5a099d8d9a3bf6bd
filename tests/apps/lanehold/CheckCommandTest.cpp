// `lanehold check` on content that once crashed it: each problem is reported with its file and
// field, and the check exits 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Session.h"

#ifdef LANEHOLD_HAVE_DESKTOP
#include <SDL.h>
#include <SDL_image.h>

namespace {

namespace fs = std::filesystem;

// Builds a content folder in which most files break one rule, runs `lanehold check` over it once,
// and searches the joined output for one expected message per broken file. The helpers generate
// what would be too long to keep as test data: deeply nested objects, lane grids and PNG pictures.
// A few files sit at a limit or well inside it, and their names must not turn up in the output at
// all.
void Write(const std::string& dir, const std::string& rel, const std::string& text) {
  // The folders have to exist first: std::ofstream creates none, and a failed open would drop the
  // text without an error.
  fs::create_directories(fs::path(dir + "/" + rel).parent_path());
  std::ofstream(dir + "/" + rel, std::ios::binary) << text;
}

// Chains `levels` objects named "n", each the only child of the one before, around a final "leaf":
// Nested(2) is n, n, leaf. The two halves grow in a loop, so 10000 levels need no recursion here.
std::string Nested(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "n", "children": [)";
    close += "]}";
  }
  return open + R"({"name": "leaf"})" + close;
}

/// A template holding a lane grid of `rows` rows of `columns` cells.
std::string Lane(int rows, int columns) {
  std::string rowList;
  for (int i = 0; i < rows; ++i) {
    std::string cells;
    // The separator goes before every cell but the first, because JSON allows no trailing comma:
    // two columns give c0, c1.
    for (int j = 0; j < columns; ++j) cells += std::string(j ? ", " : "") + R"({"name": "c)" + std::to_string(j) + "\"}";
    rowList += std::string(i ? ", " : "") + R"({"name": "r)" + std::to_string(i) + R"(", "children": [)" + cells + "]}";
  }
  // The GridGo field holds the name of the child whose children are the rows, and each row's
  // children are its cells.
  return R"({"type": "Template", "root": {"name": "Lane", "components": {"GridMgr": {"GridGo": "GridGo", "gridConfList": []}},
      "children": [{"name": "GridGo", "children": [)" + rowList + "]}]}}";
}

// Binary mode keeps the bytes of a PNG as they are. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns void because the ASSERT macros need it. A failed one leaves only this function, so the
// calling test goes on without the picture.
void WritePicture(const std::string& path, int w, int h) {
  fs::create_directories(fs::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

TEST(CheckCommand, ContentThatOnceCrashedItIsReportedByFileAndField) {
  std::string dir = testsupport::TempDir("checkcontent");
  fs::copy(std::string(LANEHOLD_TEST_DATA) + "/broken/project.json", dir + "/project.json");
  Write(dir, "Prefab/numberName.json", R"({"type": "Template", "root": {"name": 5}})");
  // Seventy levels pass the limit of 64 named in the expected message. The file after it goes far
  // beyond, and there only the file name is expected.
  Write(dir, "Prefab/deep.json", R"({"type": "Template", "root": )" + Nested(70) + "}");
  Write(dir, "Prefab/deeper.json", R"({"type": "Template", "root": )" + Nested(10000) + "}");
  // 1e999 is valid JSON grammar but too large for a double.
  Write(dir, "Art/huge.json", R"({"type": "Sprite", "//": 1e999})");
  Write(dir, "Art/ghost.json", R"({"type": "Sprite", "file": "Art/missing.png"})");
  Write(dir, "Art/text.png", "not a picture at all");
  WritePicture(dir + "/Art/tall.png", 64, 8192);
  // One pixel over the limit of 4096 in width, while tall.png breaks it in height. fine.png is
  // exactly 4096 wide and must pass.
  WritePicture(dir + "/Art/wide.png", 4097, 1);
  WritePicture(dir + "/Art/fine.png", 4096, 2);
  WritePicture(dir + "/Art/whole.png", 8, 8);
  // The PNG signature and header chunk take 33 bytes, so 40 bytes still state the size of 8x8 but
  // leave nothing to decode.
  Write(dir, "Art/cut.png", ReadAll(dir + "/Art/whole.png").substr(0, 40));  // its header, no pixels
  std::string many;
  // Each entry ends in a comma, which the closing "last" entry needs before it. That makes 50001
  // children besides the root, over the limit of 50000.
  for (int i = 0; i < 50000; ++i) many += R"({"name": "o"},)";
  Write(dir, "Prefab/crowd.json", R"({"type": "Template", "root": {"name": "crowd", "children": [)" + many + R"({"name": "last"}]}})");
  // Rows and columns are broken in separate files, 65 each. fullLane.json has exactly 64 rows and
  // must pass.
  Write(dir, "Battle/tallLane.json", Lane(65, 1));
  Write(dir, "Battle/longLane.json", Lane(2, 65));
  Write(dir, "Battle/fullLane.json", Lane(64, 3));
  Write(dir, "Level/Conf/empty.json", R"({"type": "LevelConf", "levelId": 0, "levelName": "x", "gameMode": "Vorn普通",
      "startSimRes": [], "waveList": []})");

  auto r = testsupport::RunLanehold({"check", "--content", dir});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  std::string all;
  for (auto& l : r.lines) all += l + "\n";
  // The order of the messages does not matter. An entry that stops after the file name accepts any
  // reason given for that file.
  for (const char* want : {
           "Prefab/numberName.json: GameObject: name: ",
           "Prefab/deep.json: n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n: children: nested more than 64 levels deep",
           "Prefab/deeper.json: ",
           "Prefab/crowd.json: crowd: children: more than 50000 objects in one file",
           "Art/huge.json: ",
           "Art/ghost.json: ghost: file: no picture \"Art/missing.png\"",
           "Art/text.png: text: file: Art/text.png is not a PNG picture",
           "Art/tall.png: tall: file: Art/tall.png is 64x8192 pixels; a picture is at most 4096 on a side",
           "Art/wide.png: wide: file: Art/wide.png is 4097x1 pixels",
           "Art/cut.png: cut: file: Art/cut.png does not decode: ",
           "Level/Conf/empty.json: empty: waveList: empty: the level could never be won",
           "Battle/tallLane.json: Lane: GridMgr.GridGo: 65 rows of up to 1 cells; a lane grid has at most 64 rows and 64 columns",
           "Battle/longLane.json: Lane: GridMgr.GridGo: 2 rows of up to 65 cells",
       })
    EXPECT_NE(all.find(want), std::string::npos) << want << "\nin:\n" << all << r.err;
  // Catches limits set one too low: a file that passes is not mentioned in the output.
  EXPECT_EQ(all.find("fine.png"), std::string::npos) << all;
  EXPECT_EQ(all.find("whole.png"), std::string::npos) << all;
  EXPECT_EQ(all.find("fullLane"), std::string::npos) << all;
}

}  // namespace
#endif
