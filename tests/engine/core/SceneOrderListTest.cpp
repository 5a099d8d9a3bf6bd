// The world keeps its animators listed in scene order; whatever the hierarchy goes through, the
// list holds what a walk of the scene finds, in the same order, at the moment it is asked for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Compares two listings of a world's animators: the search by type, taken as the reference, and
// KeptInSceneOrder, the list under test. ExpectAsWalk asks for both at the same moment and
// compares the pointers in order; paths serve only to make a failure readable. One test applies
// each named change to a fresh Tree, the other mixes seeded random changes in a single world.
// Plain is a component other than an animator, put between two animators of one object.
class Plain : public Component {
  LH_COMPONENT(Plain)
};
LH_REGISTER_COMPONENT(Plain);

// Stores the animators as Component pointers, so the result compares directly with the kept list.
std::vector<Component*> AnimatorsByWalk(const World& w) {
  std::vector<Component*> out;
  for (Animator* a : w.FindObjectsOfType<Animator>()) out.push_back(a);
  return out;
}

std::vector<std::string> Names(const std::vector<Component*>& v) {
  std::vector<std::string> out;
  for (Component* c : v) out.push_back(c->gameObject().Path());
  return out;
}

// Takes no step of its own, so the list has to be right straight after a change. The text in at
// names the case or step in a failure.
void ExpectAsWalk(World& w, const std::string& at) {
  const auto walk = AnimatorsByWalk(w);
  const auto kept = w.KeptInSceneOrder();
  EXPECT_EQ(kept, walk) << at << "\n kept: " << testing::PrintToString(Names(kept))
                        << "\n walk: " << testing::PrintToString(Names(walk));
}

// The object is placed in the hierarchy first and gets its animator afterwards.
GameObject* Animated(World& w, const char* name, GameObject* parent = nullptr) {
  GameObject* g = w.CreateObject(name, parent);
  g->AddComponent<Animator>();
  return g;
}

// Roots a (a1, a2 > a2x), b, c > c1, pool; every object but c and pool is animated.
struct Tree {
  // Members are initialised in the order of declaration, so the world has to come first and each
  // parent before its children.
  World w;
  GameObject* a = Animated(w, "a");
  GameObject* a1 = Animated(w, "a1", a);
  GameObject* a2 = Animated(w, "a2", a);
  GameObject* a2x = Animated(w, "a2x", a2);
  GameObject* b = Animated(w, "b");
  GameObject* c = w.CreateObject("c");
  GameObject* c1 = Animated(w, "c1", c);
  GameObject* pool = w.CreateObject("pool");
};

}  // namespace

TEST(SceneOrderList, HoldsWhatTheWalkFindsAfterEveryChange) {
  struct Case {
    const char* what;
    std::function<void(Tree&)> act;
  };
  const Case cases[] = {
      {"nothing changed", [](Tree&) {}},
      {"a new root", [](Tree& t) { Animated(t.w, "n"); }},
      {"a new child in the middle", [](Tree& t) { Animated(t.w, "n", t.a1); }},
      {"a new object first under its parent, then its animator",
       [](Tree& t) {
         // The object moves to the front while it has no animator yet, so the animator's place
         // must follow from the present sibling order and not from the order of creation.
         GameObject* n = t.w.CreateObject("n", t.a);
         n->transform().SetAsFirstSibling();
         n->AddComponent<Animator>();
       }},
      {"an animator added before the children's", [](Tree& t) { t.c->AddComponent<Animator>(); }},
      {"a second animator after another component",
       [](Tree& t) {
         // a1 ends up with an animator, a Plain and another animator, so one object accounts for
         // two entries in the list.
         t.a1->AddComponent<Plain>();
         t.a1->AddComponent<Animator>();
       }},
      {"a copy of a subtree under another", [](Tree& t) { t.w.Instantiate(*t.a, t.c1); }},
      {"a copy at the top level", [](Tree& t) { t.w.Instantiate(*t.a2); }},
      {"destroyed, not yet gone", [](Tree& t) { t.w.Destroy(t.a2); }},
      {"destroyed and gone", [](Tree& t) { t.w.Destroy(t.a2); t.w.Step(0.1f); }},
      {"an animator destroyed and gone",
       [](Tree& t) { t.w.Destroy(t.a1->GetComponent<Animator>()); t.w.Step(0.1f); }},
      {"a child added under a destroyed parent", [](Tree& t) { t.w.Destroy(t.a2); Animated(t.w, "late", t.a2); }},
      {"moved later", [](Tree& t) { t.a1->transform().SetParent(&t.c->transform()); }},
      {"moved earlier", [](Tree& t) { t.c1->transform().SetParent(&t.a->transform()); }},
      {"moved to the top level", [](Tree& t) { t.a2->transform().SetParent(nullptr); }},
      {"moved into its former sibling", [](Tree& t) { t.a1->transform().SetParent(&t.a2x->transform()); }},
      {"re-ordered among siblings", [](Tree& t) { t.c->transform().SetAsFirstSibling(); }},
      {"re-ordered to the end", [](Tree& t) { t.a1->transform().SetAsLastSibling(); }},
      {"deactivated", [](Tree& t) { t.a->SetActive(false); }},
      {"parked inactive, brought back active at the top level",
       [](Tree& t) {
         // a2 becomes active while still under pool and only then moves out, so the two changes
         // reach the list separately.
         t.a2->SetActive(false);
         t.a2->transform().SetParent(&t.pool->transform());
         t.a2->SetActive(true);
         t.a2->transform().SetParent(nullptr);
       }},
      {"parked inactive and left there", [](Tree& t) {
         t.a2->SetActive(false);
         t.a2->transform().SetParent(&t.pool->transform());
       }},
      {"reactivated where it was parked", [](Tree& t) {
         t.b->SetActive(false);
         t.b->transform().SetParent(&t.pool->transform());
         // pool has no other child, so this asks for the place b already has.
         t.b->transform().SetAsFirstSibling();
         t.b->SetActive(true);
       }},
      {"disabled", [](Tree& t) { t.a1->GetComponent<Animator>()->SetEnabled(false); }},
      {"out of the world and back",
       [](Tree& t) {
         // The holder belongs to no world, so moving a2 below it takes a2 and a2x out of t.w
         // without destroying them.
         auto holder = GameObject::CreateDetached("holder");
         t.a2->transform().SetParent(&holder->transform());
         // Checked inside the action, because the loop below sees only the state after a2 has come
         // back.
         ExpectAsWalk(t.w, "while out");
         // Ownership of the holder passes to the world. a2 returns below its former sibling, as
         // a/a1/holder/a2.
         t.w.Adopt(std::move(holder), t.a1);
       }},
      {"a scene loaded over a survivor",
       [](Tree& t) {
         t.w.DontDestroyOnLoad(t.b);
         auto scene = std::make_shared<Scene>();
         scene->objects = Json::parse(R"([{"name": "s", "children": [{"name": "s1"}]}])");
         t.w.LoadScene(scene);
         // The load takes effect at the end of a frame, so s/s1 exists only after this step. Of
         // the tree's objects only b survives it, and the other pointers must not be used
         // afterwards.
         t.w.Step(0.1f);
         t.w.FindPath("s/s1")->AddComponent<Animator>();
         Animated(t.w, "after");
       }},
  };
  for (const Case& k : cases) {
    // A new tree for each case, so no case depends on what an earlier one did.
    Tree t;
    // Asking before the change also means that the list has been handed out once already, so the
    // case tests its updating and not just its first build.
    ExpectAsWalk(t.w, std::string(k.what) + ", before");
    k.act(t);
    ExpectAsWalk(t.w, k.what);
    // A step carries out what was put off, such as the removal of an object that was only marked
    // for destruction.
    t.w.Step(0.1f);
    ExpectAsWalk(t.w, std::string(k.what) + ", a frame later");
  }
}

TEST(SceneOrderList, HoldsWhatTheWalkFindsThroughASeededRunOfChanges) {
  World w;
  // The fixed seed makes a failure come back at the same step, given the same standard library:
  // the distributions used below may differ between libraries.
  std::mt19937 rng(14);
  // A Ref reads as null once its object is gone, so entries are never removed from here. pick can
  // therefore return null even when the list is not empty, and the cases below test for it.
  std::vector<Ref<GameObject>> objects;
  auto pick = [&]() -> GameObject* {
    if (objects.empty()) return nullptr;
    return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(rng)].get();
  };
  // Gives 0 to n - 1, so roll(3) counts as true two times in three.
  auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int step = 0; step < 3000; ++step) {
    GameObject* g = pick();
    switch (roll(10)) {
      case 0:
      case 1: {
        // The new object becomes a root when roll(3) gives 0 or when g is null.
        GameObject* n = w.CreateObject("o" + std::to_string(step), roll(3) ? g : nullptr);
        if (roll(2)) n->AddComponent<Animator>();
        objects.emplace_back(n);
        break;
      }
      case 2:
        if (g) g->AddComponent<Animator>();
        break;
      case 3:
        // About 1/10 x 1/4 = 2.5% of the steps destroy an object, against 20% that create one; a
        // destroyed parent takes its children along.
        if (g && roll(4) == 0) w.Destroy(g);
        break;
      case 4:
        if (g) {
          GameObject* p = pick();
          // p is picked without regard to g, so it may be g itself, something below it or its
          // present parent.
          g->transform().SetParent(p && roll(4) ? &p->transform() : nullptr);
        }
        break;
      case 5:
        // The index is rolled without looking at the number of siblings, so it can lie past the
        // last one.
        if (g) g->transform().SetSiblingIndex(roll(5));
        break;
      case 6:
        if (g) g->SetActive(!g->activeSelf());
        break;
      case 7:
        // Of the animators found, two in three are switched on or off and one in three is
        // destroyed.
        if (g)
          if (auto* a = g->GetComponent<Animator>()) roll(3) ? a->SetEnabled(!a->enabled()) : w.Destroy(a);
        break;
      case 8:
        // pick may return g again, so a copy can be put below the very object it was made from.
        if (g && roll(3) == 0) objects.emplace_back(w.Instantiate(*g, roll(2) ? pick() : nullptr));
        break;
      default:
        // Only one roll in ten advances the world, so other changes fall between a destruction and
        // the step that completes it.
        w.Step(0.1f);
    }
    // Checking one time in four on average lets several changes gather between two requests for
    // the list.
    if (roll(4) == 0) ExpectAsWalk(w, "step " + std::to_string(step));
    // Ends the run at the first mismatch, so the step named in the message is where it was first
    // seen.
    if (HasFailure()) return;
  }
}
