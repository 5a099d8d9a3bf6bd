// Listing and loading a folder's assets of one kind: LoadAll walks its look-ups alongside the sorted
// paths, so it must give what asking IsOfType and loading path by path gives, whatever the store
// has loaded or learnt before and whatever each load pulls in on the way.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Templates that instance later ones (loads fill the cache ahead of the walk), a broken file, a file
// of an unknown kind, sprites between them and a folder whose name extends another's.
const std::map<std::string, std::string> kListingFiles = {
    {"A/a.json", R"({"type": "Template", "root": {"template": "A/c"}})"},
    {"A/b.json", R"({"type": "Sprite", "shape": "ellipse"})"},
    {"A/c.json", R"({"type": "Template", "root": {"template": "A/e", "name": "C"}})"},
    {"A/d.json", R"({"type": "Template", "root": )"},
    {"A/e.json", R"({"type": "Template", "root": {"name": "E"}})"},
    {"A/f.json", R"({"type": "Spritz"})"},
    {"A/g.json", R"({"type": "Template", "root": {"template": "A/d"}})"},
    {"AB/h.json", R"({"type": "Template", "root": {"name": "H"}})"},
    {"B/i.json", R"({"type": "Template", "root": {"template": "A/b"}})"},
};

class AssetListing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lanehold-listing-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    for (auto& [file, text] : kListingFiles) {
      fs::create_directories(fs::path(dir_ + "/" + file).parent_path());
      std::ofstream(dir_ + "/" + file) << text;
    }
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
};

// What a store answers: each asset's path (or "null"), then every loaded path and its kind.
std::vector<std::string> ListingOutcome(const AssetStore& store, const std::vector<std::shared_ptr<Asset>>& got) {
  std::vector<std::string> out;
  for (auto& a : got) out.push_back(a ? a->assetPath : "null");
  out.push_back("--");
  for (auto& [path, a] : store.loaded()) out.push_back(path + "=" + (a ? a->Type().name : "null"));
  return out;
}

std::vector<std::shared_ptr<Asset>> LoadPathByPath(AssetStore& store, const std::string& folder, const std::string& type) {
  std::vector<std::shared_ptr<Asset>> out;
  for (auto& p : store.List(folder))
    if (store.IsOfType(p, type)) out.push_back(store.Load(p));
  return out;
}

TEST_F(AssetListing, LoadAllOfTypeAnswersAsAskingPathByPath) {
  const std::vector<std::pair<std::string, std::function<void(AssetStore&)>>> before = {
      {"nothing loaded", [](AssetStore&) {}},
      {"a later template loaded", [](AssetStore& s) { s.Load("A/e"); }},
      {"the broken file tried", [](AssetStore& s) { s.Load("A/d"); }},
      {"a file's path holding an asset of another kind",
       [](AssetStore& s) {
         std::vector<std::string> problems;
         s.LoadFromJson(Json::parse(R"({"type": "Sprite"})"), "A/e", "A/e.json", &problems);
       }},
      {"kinds known, loads forgotten",
       [](AssetStore& s) {
         for (auto& p : s.List("")) s.TypeOfPath(p);
         s.Load("A/a");
         s.ClearCache();
       }},
      {"everything loaded",
       [](AssetStore& s) {
         for (auto& p : s.List("")) s.Load(p);
       }},
  };
  for (auto& [name, prepare] : before)
    for (const char* folder : {"", "A", "A/", "AB", "B", "C"})
      for (const char* type : {"Template", "Sprite", "Spritz"}) {
        std::vector<std::string> want, got;
        {
          AssetStore plain;
          ASSERT_TRUE(plain.Open(dir_));
          prepare(plain);
          auto assets = LoadPathByPath(plain, folder, type);
          want = ListingOutcome(plain, assets);
        }
        {
          AssetStore walked;
          ASSERT_TRUE(walked.Open(dir_));
          prepare(walked);
          auto assets = walked.LoadAllOfType(folder, type);
          got = ListingOutcome(walked, assets);
        }
        EXPECT_EQ(got, want) << name << ", folder \"" << folder << "\", " << type;
      }
}

// A store keeps an answer given with everything already loaded; any change of what it has loaded or
// learnt since must show in the next answer, the very objects path-by-path asking gives.
TEST_F(AssetListing, KeptAnswerFollowsEveryChangeOfTheStore) {
  const std::vector<std::pair<std::string, std::function<void(AssetStore&)>>> changes = {
      {"nothing", [](AssetStore&) {}},
      {"loads forgotten", [](AssetStore& s) { s.ClearCache(); }},
      {"a path's asset replaced",
       [](AssetStore& s) {
         std::vector<std::string> problems;
         s.LoadFromJson(Json::parse(R"({"type": "Template", "root": {"name": "E2"}})"), "A/e", "A/e.json", &problems);
       }},
      {"a path's asset replaced by another kind",
       [](AssetStore& s) {
         std::vector<std::string> problems;
         s.LoadFromJson(Json::parse(R"({"type": "Sprite"})"), "A/c", "A/c.json", &problems);
       }},
      {"a load elsewhere", [](AssetStore& s) { s.Load("B/i"); }},
      {"reopened", [this](AssetStore& s) { ASSERT_TRUE(s.Open(dir_)); }},
  };
  for (auto& [name, change] : changes)
    for (const char* folder : {"", "A", "AB"}) {
      AssetStore store;
      ASSERT_TRUE(store.Open(dir_));
      for (int i = 0; i < 3; ++i) store.LoadAllOfType(folder, "Template");  // the last one kept
      change(store);
      auto got = store.LoadAllOfType(folder, "Template");
      EXPECT_EQ(got, LoadPathByPath(store, folder, "Template")) << name << ", folder \"" << folder << "\"";
    }
}

TEST_F(AssetListing, FolderListsOnlyItsOwnPathsInOrder) {
  AssetStore store;
  ASSERT_TRUE(store.Open(dir_));
  EXPECT_EQ(store.List("A"), (std::vector<std::string>{"A/a", "A/b", "A/c", "A/d", "A/e", "A/f", "A/g"}));
  EXPECT_EQ(store.List("A/"), store.List("A"));
  EXPECT_EQ(store.List("AB"), (std::vector<std::string>{"AB/h"}));
  EXPECT_TRUE(store.List("C").empty());
  EXPECT_EQ(store.List("").size(), kListingFiles.size());
  EXPECT_EQ(store.LoadAll<Template>("A").size(), 4u) << "the broken template gives nothing";
  EXPECT_EQ(store.LoadAll<Sprite>("").size(), 1u);
}

}  // namespace
