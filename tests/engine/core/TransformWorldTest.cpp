// A transform keeps its world placement once worked out: after every kind of change, what it gives
// must be the very bits worked out afresh from the local placements up the parents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

namespace {

// The world placement from the local ones alone, the way it has always been worked out: a point
// goes up the parents one step at a time; rotations and scales multiply from the top down.
Vec3 FreshWorldPosition(const Transform& t) {
  Vec3 v = t.localPosition();
  for (const Transform* p = t.parent(); p; p = p->parent())
    v = p->localPosition() + p->localRotation().Rotate(Vec3::Scale(p->localScale(), v));
  return v;
}
Quat FreshWorldRotation(const Transform& t) {
  return t.parent() ? FreshWorldRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vec3 FreshWorldScale(const Transform& t) {
  return t.parent() ? Vec3::Scale(FreshWorldScale(*t.parent()), t.localScale()) : t.localScale();
}

template <class T>
bool SameWorldBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ListObjectsBelow(GameObject& g, std::vector<GameObject*>& out) {
  out.push_back(&g);
  for (auto& c : g.children()) ListObjectsBelow(*c, out);
}

// Every object of the world, deepest last.
std::vector<GameObject*> EveryWorldObject(World& world) {
  std::vector<GameObject*> out;
  for (auto& r : world.roots()) ListObjectsBelow(*r, out);
  return out;
}

struct WorldPlacementChange {
  std::string what;
  std::function<void(World&)> apply;
};

GameObject& Named(World& world, const std::string& path) {
  GameObject* g = world.FindPath(path);
  if (!g) throw std::runtime_error("no object " + path);
  return *g;
}
Transform& At(World& world, const std::string& path) { return Named(world, path).transform(); }

// Two branches four deep, and a separate top object with a child to move subtrees under; turned and unevenly
// (and in places negatively) scaled, so that every step up the chain rounds.
void BuildPlacementWorld(World& world) {
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B", a);
  GameObject* c = world.CreateObject("C", b);
  world.CreateObject("D", c);
  world.CreateObject("D2", c);
  GameObject* b2 = world.CreateObject("B2", a);
  world.CreateObject("C2", b2);
  GameObject* r = world.CreateObject("R");
  world.CreateObject("S", r)->transform().SetLocalPosition({-0.35f, 1.2f, 0});
  a->transform().SetLocalPosition({0.3f, -1.7f, 2});
  a->transform().SetLocalEulerAngles({0, 0, 33});
  b->transform().SetLocalPosition({1.1f, 0.2f, 0});
  b->transform().SetLocalScale({1.5f, -0.7f, 1});
  c->transform().SetLocalPosition({-0.4f, 2.9f, 0.5f});
  c->transform().SetLocalEulerAngles({0, 180, 12});
  At(world, "A/B/C/D").SetLocalPosition({0.7f, 0.1f, 0});
  At(world, "A/B/C/D2").SetLocalPosition({-2, 0.3f, 0});
  b2->transform().SetLocalScale({0.9f, 1.3f, 1});
  At(world, "A/B2/C2").SetLocalPosition({3.3f, -0.6f, 0});
  r->transform().SetLocalPosition({9.1f, 3.3f, 0});
  r->transform().SetLocalEulerAngles({0, 0, -71});
  r->transform().SetLocalScale({3, 2.5f, 1});
}

// Every way of changing placements, applied one after another to the world built above.
std::vector<WorldPlacementChange> PlacementChanges(AssetStore& store) {
  return {
      {"top object moved", [](World& w) { At(w, "A").SetLocalPosition({-5.5f, 0.25f, 1}); }},
      {"middle object placed in world space", [](World& w) { At(w, "A/B/C").SetPosition({2.2f, -3.1f, 0}); }},
      {"leaf translated", [](World& w) { At(w, "A/B/C/D").Translate({0.05f, -0.3f, 0}); }},
      {"turned by angles", [](World& w) { At(w, "A/B").SetLocalEulerAngles({0, 0, 147}); }},
      {"turned by a rotation", [](World& w) { At(w, "A/B/C").SetLocalRotation(Quat::Euler({0, 0, -23})); }},
      {"turned in world space", [](World& w) { At(w, "A/B/C/D2").SetEulerAngles({0, 180, 5}); }},
      {"scaled", [](World& w) { At(w, "A/B").SetLocalScale({2, -1.25f, 1}); }},
      {"scaled to zero", [](World& w) { At(w, "A/B/C").SetLocalScale({0, 1, 1}); }},
      {"scaled to negative zero",
       [](World& w) {
         At(w, "A/B/C").SetLocalScale({-0.f, 1, 1});
         EXPECT_TRUE(std::signbit(At(w, "A/B/C").localScale().x)) << "-0 is a value of its own";
       }},
      {"scaled back from zero", [](World& w) { At(w, "A/B/C").SetLocalScale({0.8f, 1, 1}); }},
      {"top object moved to zero", [](World& w) { At(w, "R").SetLocalPosition({0, 0, 0}); }},
      {"top object moved to negative zero",
       [](World& w) {
         At(w, "R").SetLocalPosition({-0.f, 0, -0.f});
         EXPECT_TRUE(std::signbit(At(w, "R").localPosition().z)) << "-0 is a value of its own";
       }},
      {"top object moved back", [](World& w) { At(w, "R").SetLocalPosition({9.1f, 3.3f, 0}); }},
      {"same values written again",
       [](World& w) {
         Transform& t = At(w, "A/B");
         t.SetLocalPosition(t.localPosition());
         t.SetLocalScale(t.localScale());
         t.SetLocalRotation(t.localRotation());
       }},
      {"moved under another parent keeping the world placement",
       [](World& w) { At(w, "A/B/C").SetParent(&At(w, "R")); }},
      {"new parent moved", [](World& w) { At(w, "R").SetLocalPosition({8.7f, 3.9f, 0}); }},
      {"moved under another parent keeping the local placement",
       [](World& w) { At(w, "R/C").SetParent(&At(w, "A/B2/C2"), false); }},
      {"moved to the top", [](World& w) { At(w, "A/B2/C2/C").SetParent(nullptr); }},
      {"moved back under its old parent keeping the local placement",
       [](World& w) { At(w, "C").SetParent(&At(w, "A/B"), false); }},
      {"old parent moved after the move", [](World& w) { At(w, "A/B").SetLocalPosition({0.6f, 0.6f, 0}); }},
      {"siblings reordered",
       [](World& w) {
         At(w, "A/B/C/D2").SetAsFirstSibling();
         At(w, "A/B2").SetSiblingIndex(0);
       }},
      {"a child of the parent destroyed",
       [](World& w) {
         w.Destroy(&Named(w, "A/B/C/D2"));
         w.Step(1 / 60.f);
         At(w, "A/B/C").SetLocalPosition({1, 1, 0});
       }},
      {"parent of the destroyed child moved again", [](World& w) { At(w, "A/B").SetLocalEulerAngles({0, 0, 8}); }},
      {"subtree cloned keeping its world placement",
       [](World& w) { w.Instantiate(Named(w, "A/B"), &Named(w, "R"), true)->name = "BCopy"; }},
      {"subtree cloned with its local placement",
       [](World& w) { w.Instantiate(Named(w, "A/B/C"), &Named(w, "A/B2/C2"), false)->name = "CCopy"; }},
      {"clone's parent moved", [](World& w) { At(w, "R").SetLocalEulerAngles({0, 180, 40}); }},
      {"hierarchy whose placements were asked while it stood alone put under a leaf",
       [&store](World& w) {
         std::vector<std::string> problems;
         HierarchyLoader loader(store, "Prefab/loaded.json", &problems);
         auto loaded = loader.Build(Json::parse(R"({"name": "Loaded", "pos": [1.5, -2, 0], "scale": [2, 0.5, 1],
             "rot": [0, 0, 30], "children": [{"name": "Inner", "pos": [0.25, 4, 0], "scale": [-1, 3, 1]}]})"));
         loader.Finish([](const std::string&) { return nullptr; });
         ASSERT_TRUE(problems.empty()) << problems[0];
         const Transform& inner = FindBelow(loaded.get(), "Inner")->transform();
         ASSERT_TRUE(SameWorldBits(inner.position(), FreshWorldPosition(inner)));
         w.Adopt(std::move(loaded), &Named(w, "A/B/C/D"));
       }},
      {"top object of the loaded one scaled", [](World& w) { At(w, "A").SetLocalScale({1, 1, -1}); }},
  };
}

// What of the world placement an object is asked for: the position and the rotation with the
// scale are worked out apart.
constexpr unsigned kAskPosition = 1, kAskTurn = 2, kAskAll = kAskPosition | kAskTurn;

// Asks the object for its world placement and compares it with the one worked out afresh.
void ExpectFreshPlacement(const GameObject& g, const std::string& after, unsigned parts = kAskAll) {
  const Transform& t = g.transform();
  if (parts & kAskPosition) {
    EXPECT_TRUE(SameWorldBits(t.position(), FreshWorldPosition(t))) << after << ": " << g.Path() << ": position";
  }
  if (parts & kAskTurn) {
    EXPECT_TRUE(SameWorldBits(t.rotation(), FreshWorldRotation(t))) << after << ": " << g.Path() << ": rotation";
    EXPECT_TRUE(SameWorldBits(t.lossyScale(), FreshWorldScale(t))) << after << ": " << g.Path() << ": scale";
  }
}

void ExpectAllFresh(World& world, const std::string& after) {
  std::vector<GameObject*> all = EveryWorldObject(world);
  // Deepest first, so that an object is asked before those above it.
  for (auto it = all.rbegin(); it != all.rend(); ++it) ExpectFreshPlacement(**it, after);
}

TEST(TransformWorld, KeptPlacementIsTheFreshOneAfterEveryChange) {
  World world;
  BuildPlacementWorld(world);
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  // Applied one after another, each to a world whose placements are all known.
  ExpectAllFresh(world, "start");
  for (const auto& ch : PlacementChanges(store)) {
    ch.apply(world);
    ExpectAllFresh(world, ch.what);
  }
}

// A change forgets only what is known below it, going through a parent's children only while some
// of them know theirs: with some objects known and others not (a later sibling known, an earlier
// one not; a leaf known through its parents; known children destroyed or moved away), nothing
// known may be missed.
TEST(TransformWorld, KeptPlacementIsTheFreshOneWhenOnlySomeWereAsked) {
  struct AskPattern {
    std::string what;
    /// The parts asked of the object (kAskPosition, kAskTurn), none when 0.
    std::function<unsigned(const GameObject&, std::size_t index, std::size_t change)> asks;
  };
  auto allParts = [](bool asked) { return asked ? kAskAll : 0u; };
  const std::vector<AskPattern> patterns = {
      {"leaves only", [&](const GameObject& g, std::size_t, std::size_t) { return allParts(g.children().empty()); }},
      {"last children only",
       [&](const GameObject& g, std::size_t, std::size_t) {
         return allParts(g.parent() && g.parent()->children().back().get() == &g);
       }},
      {"first children only",
       [&](const GameObject& g, std::size_t, std::size_t) {
         return allParts(g.parent() && g.parent()->children().front().get() == &g);
       }},
      {"every other object, shifting",
       [&](const GameObject&, std::size_t i, std::size_t n) { return allParts((i + n) % 2 == 0); }},
      {"every third object, shifting",
       [&](const GameObject&, std::size_t i, std::size_t n) { return allParts((i + n) % 3 == 0); }},
      {"none until the end", [](const GameObject&, std::size_t, std::size_t) { return 0u; }},
      // Positions known where rotations are not, and the other way round.
      {"every position, the turns of every third object, shifting",
       [](const GameObject&, std::size_t i, std::size_t n) { return (i + n) % 3 == 0 ? kAskAll : kAskPosition; }},
      {"positions of leaves, turns of the others",
       [](const GameObject& g, std::size_t, std::size_t) { return g.children().empty() ? kAskPosition : kAskTurn; }},
      {"turns only, of every other object, shifting",
       [](const GameObject&, std::size_t i, std::size_t n) { return (i + n) % 2 == 0 ? kAskTurn : 0u; }},
  };
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  for (const auto& pattern : patterns) {
    World world;
    BuildPlacementWorld(world);
    auto changes = PlacementChanges(store);
    for (std::size_t n = 0; n < changes.size(); ++n) {
      changes[n].apply(world);
      std::vector<GameObject*> all = EveryWorldObject(world);
      for (std::size_t i = 0; i < all.size(); ++i)
        if (unsigned parts = pattern.asks(*all[i], i, n))
          ExpectFreshPlacement(*all[i], pattern.what + ", " + changes[n].what, parts);
    }
    ExpectAllFresh(world, pattern.what + ", at the end");
  }
}

}  // namespace
