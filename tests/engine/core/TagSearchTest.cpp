// Searches by tag skip the subtrees never tagged; whatever the hierarchy went through, they list
// what a walk over every object lists, in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// Compares the searches by tag, which may skip subtrees, with a reference that filters a walk over
// all objects by tag and leaves out those awaiting destruction. Each case changes a small fresh
// world, after which both searches are asked for three tags. The two walks that skip subtrees, one
// taking a std::function and one working in place, are compared with each other. The last test
// looks at which objects such a walk visits.
std::vector<engine::GameObject*> TaggedByFullWalk(const engine::World& world, const std::string& tag) {
  std::vector<engine::GameObject*> out;
  world.ForEachObject([&](engine::GameObject& g) {
    if (g.tag == tag && !g.destroyPending()) out.push_back(&g);
  });
  return out;
}

TEST(TagSearch, ListsWhatTheFullWalkListsAfterEveryChange) {
  using engine::GameObject;
  using engine::World;
  struct Case {
    const char* what;
    std::function<void(World&, GameObject* a, GameObject* b, GameObject* c)> act;
  };
  // Roots a > b and c, all untagged; each case acts, then both searches are compared.
  const std::vector<Case> cases = {
      {"deep child tagged", [](World& w, auto*, auto* b, auto*) { w.CreateObject("x", b)->tag = "team1"; }},
      {"tagged before its subtree moves under an untagged root",
       [](World& w, auto*, auto* b, auto* c) {
         // x is tagged while its branch hangs below a. After the move it must be found below c,
         // where nothing was ever tagged directly.
         w.CreateObject("x", b)->tag = "team1";
         b->transform().SetParent(&c->transform());
       }},
      {"retagged", [](World& w, auto*, auto*, auto* c) {
         auto* x = w.CreateObject("x", c);
         x->tag = "team1";
         // The second value replaces the first: a search for team1 must now find nothing, and one
         // for team2 must find x.
         x->tag = "team2";
       }},
      {"tag taken back", [](World& w, auto*, auto*, auto* c) {
         auto* x = w.CreateObject("x", c);
         x->tag = "team1";
         // No object carries a team tag after this, so searches for one must come back empty even
         // if a walk still enters the branch.
         x->tag = "Untagged";
       }},
      {"detached hierarchy tagged, then adopted",
       [](World& w, auto*, auto*, auto* c) {
         auto root = GameObject::CreateDetached("r");
         // AdoptChild returns the child, which is tagged while the hierarchy is still outside any
         // world. The world can take account of the tag only when it adopts the root.
         root->AdoptChild(GameObject::CreateDetached("y"))->tag = "team1";
         w.Adopt(std::move(root), c);
       }},
      {"clone of a tagged object",
       [](World& w, auto* a, auto* b, auto* c) {
         w.CreateObject("x", b)->tag = "team1";
         // Copies a > b > x below c, so two objects must be found for team1: the original x and
         // its copy.
         w.Instantiate(*a, c);
       }},
      {"tagged objects on both sides of an untagged one",
       [](World& w, auto* a, auto*, auto* c) {
         // Tagged under c first and under a second, although a is the earlier root. The result
         // must follow the hierarchy and not the order of tagging.
         w.CreateObject("x", c)->tag = "team1";
         w.CreateObject("y", a)->tag = "team1";
         w.CreateObject("z", a)->tag = "team2";
       }},
      {"tagged object destroyed", [](World& w, auto*, auto* b, auto*) {
         auto* x = w.CreateObject("x", b);
         x->tag = "team1";
         // No step follows, so x still exists with its tag and only waits to be removed; the
         // searches have to leave it out already.
         w.Destroy(x);
       }},
      {"tagged object under an inactive parent", [](World& w, auto*, auto* b, auto*) {
         w.CreateObject("x", b)->tag = "team1";
         // The reference applies no test for activity of its own, so the searches must treat x
         // just as ForEachObject does.
         b->SetActive(false);
       }},
      {"tagged root made inactive, a tagged root after it", [](World& w, auto* a, auto*, auto* c) {
         // The inactive root comes before the tagged one, so a walk must not end or lose its place
         // there.
         a->tag = "team1";
         a->SetActive(false);
         c->tag = "team2";
         w.CreateObject("x", c)->tag = "team1";
       }},
  };
  for (auto& k : cases) {
    // A new world for each case, so a tag set in one cannot open up a subtree in another.
    World world;
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b", a);
    auto* c = world.CreateObject("c");
    k.act(world, a, b, c);
    // The in-place walk visits the very objects of the std::function one, in its order.
    std::vector<GameObject*> walked, visited;
    world.ForEachTaggedObject([&](GameObject& g) { walked.push_back(&g); });
    world.VisitTaggedObjects([&](GameObject& g) { visited.push_back(&g); });
    // Compares pointers in sequence, so a different order fails as well as a missing or repeated
    // object.
    EXPECT_EQ(visited, walked) << k.what;
    for (const char* tag : {"team1", "team2", "Untagged"}) {
      auto full = TaggedByFullWalk(world, tag);
      EXPECT_EQ(world.FindGameObjectsWithTag(tag), full) << k.what << ": " << tag;
      // front() is not allowed on an empty vector, hence the test before it.
      EXPECT_EQ(world.FindWithTag(tag), full.empty() ? nullptr : full.front()) << k.what << ": " << tag;
    }
  }
}

TEST(TagSearch, UntaggedSubtreesAreNotVisited) {
  engine::World world;
  auto* units = world.CreateObject("units");
  auto* unit = world.CreateObject("unit", units);
  unit->tag = "team1";
  // Puts body and part below the tagged unit without tags of their own. A tag opens the way from
  // the root down to its object, but not the objects beneath it.
  world.CreateObject("part", world.CreateObject("body", unit));
  world.CreateObject("scenery");
  std::vector<std::string> seen;
  // units has no tag itself, yet it is passed on because it leads to unit.
  world.ForEachTaggedObject([&](engine::GameObject& g) { seen.push_back(g.name); });
  // The unit's own children are looked at; nothing below them, nor the untagged root.
  EXPECT_EQ(seen, (std::vector<std::string>{"units", "unit"}));
}

}  // namespace
