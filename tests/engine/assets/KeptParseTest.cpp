// A load after ClearCache may take the parse a keeping load made of the same file: it must give what
// a store that never kept anything gives, whatever happened to the file in between.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Sprite.h"
#include "engine/TypesImpl.h"
#include "support/Session.h"

using namespace engine;

namespace {

class KeptParse : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::TempDir("keptparse"); }
  void Write(const std::string& text) { std::ofstream(dir_ + "/a.json", std::ios::binary) << text; }
  std::string dir_;
};

// What a load of "a" gives: the problems it reports, then the sprite's fields as dumped.
std::vector<std::string> LoadOutcome(AssetStore& store) {
  std::vector<std::string> out;
  auto a = store.Load("a", &out);
  out.push_back("--");
  if (auto s = std::dynamic_pointer_cast<Sprite>(a)) {
    DumpCtx c;
    out.push_back(DumpLine(detail::DumpRecord(*s, c)));
  } else {
    out.push_back(a ? "not a sprite" : "null");
  }
  return out;
}

TEST_F(KeptParse, ReloadGivesWhatAFreshStoreGives) {
  const std::string first = R"({"type": "Sprite", "shape": "ellipse", "color": [1, 0.5, 0.25, 1]})";
  struct Case {
    const char* what;
    std::string then;  // the file's text at the reload
  } cases[] = {
      {"unchanged", first},
      {"one value changed, same length", R"({"type": "Sprite", "shape": "ellipse", "color": [1, 0.5, 0.75, 1]})"},
      {"only spacing changed", R"({"type":"Sprite", "shape": "ellipse", "color": [1, 0.5, 0.25, 1]})"},
      {"grown", R"({"type": "Sprite", "shape": "ellipse", "color": [1, 0.5, 0.25, 1], "size": [2, 3]})"},
      {"broken", R"({"type": "Sprite", "shape": )"},
      {"a field of the wrong kind", R"({"type": "Sprite", "shape": 4})"},
      {"empty", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    AssetStore kept;
    Write(first);
    ASSERT_TRUE(kept.Open(dir_));
    kept.KeepParses(true);
    LoadOutcome(kept);
    kept.KeepParses(false);
    kept.ClearCache();
    Write(k.then);
    const auto reloaded = LoadOutcome(kept);

    AssetStore fresh;
    ASSERT_TRUE(fresh.Open(dir_));
    EXPECT_EQ(reloaded, LoadOutcome(fresh));
    // A kept parse serves one load: after another clear the file is read and parsed again.
    kept.ClearCache();
    Write(first);
    AssetStore fresh2;
    ASSERT_TRUE(fresh2.Open(dir_));
    EXPECT_EQ(LoadOutcome(kept), LoadOutcome(fresh2));
  }
}

}  // namespace
