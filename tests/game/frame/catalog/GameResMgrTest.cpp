// The catalogue finds content by exact name, falls back to the character bundle, and keeps the
// local-data asset for the run.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/frame/catalog/GameResMgr.h"

namespace {

// Looks content up by name in a small test catalogue, through a manager living in a fresh world
// over an opened asset store. Configurations and the local-data asset sit in static caches shared
// across the process, so they are forgotten before and after each test. Templates are sought in
// their folder first and, for some forms, then in the character bundle. Opening the bundle writes
// one log line, and the tests count those lines to tell whether and how often it happened.
class Catalog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store must be open and the old caches gone before the manager is created, because its
    // list is the shared one and would otherwise hold an earlier test's content.
    ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/frame"));
    GameResMgr::ForgetCaches();
    mgr = world.CreateObject("GameResMgr")->AddComponent<GameResMgr>();
    // Throws away what was logged during creation, so that later counts cover only the lookups
    // under test.
    engine::Log::TakeLines();
  }
  void TearDown() override { GameResMgr::ForgetCaches(); }
  engine::AssetStore store;
  engine::World world;
  GameResMgr* mgr = nullptr;
};

TEST_F(Catalog, ConfigurationLookupsAreExact) {
  EXPECT_EQ(GameResMgr::Instance.get(), mgr);
  ASSERT_EQ(mgr->roleAbConfList, GameResMgr::roleAbilityCache) << "the instance list is the shared list";
  EXPECT_EQ(mgr->roleAbConfList->size(), 2u) << "only character configurations of the folder";
  // A trailing space, a mere beginning of a name and the empty name all miss. So does the worker's
  // name, which exists only among the worker configurations looked up below.
  struct Case { std::string name; bool found; } cases[] = {
      {"僵尸", true}, {"低阶史莱姆", true}, {"", false}, {"僵尸 ", false}, {"僵", false}, {"稻草工人", false}};
  for (auto& c : cases) EXPECT_EQ(mgr->GetRoleAbConf(c.name) != nullptr, c.found) << c.name;
  EXPECT_NE(mgr->GetSimRoleConf("稻草工人"), nullptr);
  EXPECT_NE(mgr->GetSimBuildConf("小树木"), nullptr);
  EXPECT_EQ(mgr->GetSimBuildConf("小树"), nullptr);
}

TEST_F(Catalog, LocalDataIsOneAssetForTheRun) {
  auto a = GameResMgr::LocalDataConf();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->levelConf, nullptr);
  // With the store's cache empty, loading again would give a different object; getting the same
  // pointer shows that the catalogue itself holds the asset.
  store.ClearCache();
  EXPECT_EQ(GameResMgr::LocalDataConf(), a) << "kept even when the store forgets what it loaded";
}

TEST_F(Catalog, CharacterTemplatesFallBackToTheBundle) {
  EXPECT_NE(mgr->RolePrefabList("僵尸"), nullptr);
  EXPECT_TRUE(engine::Log::TakeLines().empty()) << "found in the folder: the bundle is not opened";

  auto fromBundle = mgr->RolePrefabList("兔兔豌豆射手");
  ASSERT_NE(fromBundle, nullptr);
  EXPECT_EQ(fromBundle->root->name, "兔兔豌豆射手");
  auto lines = engine::Log::TakeLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "jar:file://" + store.root() + "!/assets/Android/roleprefabs.an");
  EXPECT_EQ(mgr->assetBundle, nullptr) << "closed after the lookup";

  EXPECT_EQ(mgr->RolePrefabList(""), nullptr);
  EXPECT_EQ(mgr->RolePrefabList("nobody"), nullptr);
}

TEST_F(Catalog, ListFormsMapFoundNamesOnce) {
  // An empty request gives no map at all, which callers can tell from a map in which nothing was
  // found.
  EXPECT_FALSE(mgr->RolePrefabList(std::vector<std::string>{}).has_value());
  // Five names give two entries: the repeated one counts once, and the unknown and empty ones are
  // left out without failing the rest.
  auto m = mgr->RolePrefabList(std::vector<std::string>{"僵尸", "nobody", "兔兔豌豆射手", "僵尸", ""});
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->size(), 2u);
  EXPECT_TRUE(m->count("僵尸"));
  EXPECT_TRUE(m->count("兔兔豌豆射手"));
  EXPECT_EQ(engine::Log::TakeLines().size(), 1u) << "the bundle is opened once per list";

  // Single-name weapon and worker forms stay in their folder; list forms also search the bundle.
  EXPECT_NE(mgr->WeaponPrefabList("铁桶"), nullptr);
  EXPECT_EQ(mgr->WeaponPrefabList("兔兔豌豆射手"), nullptr);
  auto w = mgr->WeaponPrefabList(std::vector<std::string>{"兔兔豌豆射手"});
  ASSERT_TRUE(w.has_value());
  EXPECT_TRUE(w->count("兔兔豌豆射手"));
  EXPECT_EQ(mgr->SimAnimalPrefabList("铁桶"), nullptr);
}

}  // namespace
