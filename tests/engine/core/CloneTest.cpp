// Cloning: references inside a hierarchy follow the copy; shared assets stay shared; records copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Copies hierarchies and assets and checks which pointers move to the copy and which stay. Linker
// holds references into and out of its hierarchy, a shared Kind and a Stats record by value; Kind
// holds Stats both by value and by pointer, beside a shared Sprite. World::Instantiate,
// Instantiate on an asset and CloneHierarchy are each tried, and CloneCtx, the map from originals
// to copies, is tested by itself.
struct Stats {
  LH_RECORD(Stats)
  float hp = 10;
  std::vector<int> tags;
  static void Fields(FieldList<Stats>& f) {
    f("hp", &Stats::hp);
    f("tags", &Stats::tags);
  }
};

class Kind : public Asset {
  LH_ASSET(Kind)
 public:
  std::string kindName;
  Stats stats;
  // Elements are records, so a clone gets new ones, while img points to an asset and is shared
  // although both are shared_ptr.
  std::vector<std::shared_ptr<Stats>> extra;
  std::shared_ptr<Sprite> img;
  // Worked out from kindName, so a clone answers with the same key once that field is copied.
  std::string LookupKey() const override { return kindName; }
  static void Fields(FieldList<Kind>& f) {
    f("kindName", &Kind::kindName);
    f("stats", &Kind::stats);
    f("extra", &Kind::extra);
    f("img", &Kind::img);
  }
};
LH_REGISTER_ASSET(Kind);

class Linker : public Component {
  LH_COMPONENT(Linker)
 public:
  Ref<GameObject> part;
  Ref<Linker> peer;
  Ref<GameObject> outside;
  std::shared_ptr<Kind> kind;
  Stats own;
  static void Fields(FieldList<Linker>& f) {
    f("part", &Linker::part);
    f("peer", &Linker::peer);
    f("outside", &Linker::outside);
    f("kind", &Linker::kind);
    f("own", &Linker::own);
  }
};
LH_REGISTER_COMPONENT(Linker);

TEST(Prefab, CloneRemapsInternalRefsAndKeepsExternalOnesAndSharedAssets) {
  World world;
  auto kind = std::make_shared<Kind>();
  auto* outside = world.CreateObject("outside");

  auto* root = world.CreateObject("unit");
  auto* body = world.CreateObject("body", root);
  auto* rootLink = root->AddComponent<Linker>();
  auto* bodyLink = body->AddComponent<Linker>();
  rootLink->part = body;
  rootLink->peer = bodyLink;
  rootLink->outside = outside;
  rootLink->kind = kind;
  rootLink->own.tags = {1, 2};

  GameObject* copy = world.Instantiate(*root);
  auto* copyLink = copy->GetComponent<Linker>();
  // body is the only child of unit, so index 0 of the copy is its counterpart.
  GameObject* copyBody = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copyLink->part.get(), copyBody);
  EXPECT_EQ(copyLink->peer.get(), copyBody->GetComponent<Linker>());
  EXPECT_EQ(copyLink->outside.get(), outside) << "a reference outside the hierarchy is kept";
  EXPECT_EQ(copyLink->kind, kind) << "configuration assets are shared";
  copyLink->own.tags.push_back(3);
  EXPECT_EQ(rootLink->own.tags.size(), 2u) << "plain records are copies";
  EXPECT_EQ(copy->name, "unit(Clone)");
}

TEST(Prefab, AssetCloneCopiesRecordsAndSharesReferences) {
  auto kind = std::make_shared<Kind>();
  kind->kindName = "slime";
  kind->img = std::make_shared<Sprite>();
  kind->extra.push_back(std::make_shared<Stats>());
  auto copy = Instantiate(kind);
  copy->stats.hp = 1;
  copy->extra[0]->hp = 2;
  EXPECT_EQ(kind->stats.hp, 10);
  EXPECT_EQ(kind->extra[0]->hp, 10) << "records held by pointer are deep-copied too";
  EXPECT_EQ(copy->img, kind->img);
  EXPECT_TRUE(copy->isClone);
  EXPECT_EQ(copy->LookupKey(), "slime");
}

// The map of copies grows past the room made for it and answers every original the same.
TEST(Prefab, CloneMapAnswersEachOriginalPastItsRoom) {
  std::vector<std::unique_ptr<GameObject>> objects;
  // The vector owns the detached objects and outlives ctx, so the raw pointers used as keys stay
  // valid.
  for (int i = 0; i < 300; ++i) objects.push_back(GameObject::CreateDetached("o" + std::to_string(i)));
  CloneCtx ctx;
  ctx.Reserve(10);
  // Null is a valid copy and differs from not being mapped: 3 goes to null, 4 goes to object 295,
  // and 200 to 299 are left out and must come back as themselves.
  for (int i = 0; i < 200; ++i) ctx.Map(objects[i].get(), i % 3 == 0 ? nullptr : objects[299 - i].get());
  ctx.Map(objects[1].get(), objects[2].get());  // mapped again: the later copy holds
  for (int i = 0; i < 300; ++i) {
    // The unmapped range is tested first, then 1, whose first copy, object 298, was replaced by
    // object 2.
    Object* want = i >= 200 ? objects[i].get() : i == 1 ? objects[2].get() : i % 3 == 0 ? nullptr : objects[299 - i].get();
    EXPECT_EQ(ctx.Remap(objects[i].get()), want) << i;
  }
  EXPECT_EQ(CloneCtx{}.Remap(objects[0].get()), objects[0].get()) << "an empty map keeps every original";
}

// A copy's name, tag and turn are those the setters write into a new object, bit for bit.
TEST(Prefab, CloneWritesNameTagAndTurnAsTheSettersDo) {
  struct Case {
    const char* tag;
    Vec3 angles;
    bool byRotation;  // turned by its rotation, whose angles are read back from it
  };
  const Case cases[] = {
      {"Untagged", {0, 0, 0}, false},   {"team1", {0, 0, 90}, false}, {"Untagged", {-0.f, 0, 0}, false},
      {"team2", {0, -0.f, 0}, false},   {"Untagged", {10, 20, 30}, true}, {"Untagged", {0, 0, 0}, true},
  };
  for (const Case& k : cases) {
    World world;
    GameObject* src = world.CreateObject("unit");
    src->tag = k.tag;
    // Angles read back from a rotation need not have the bits of those it was made from, so the
    // expected object below is set from the source's angles, not from k.angles.
    if (k.byRotation) src->transform().SetLocalRotation(Quat::Euler(k.angles));
    else src->transform().SetLocalEulerAngles(k.angles);
    auto want = GameObject::CreateDetached("unit");
    want->tag = src->tag.str();
    want->transform().SetLocalEulerAngles(src->transform().localEulerAngles());

    // Unlike World::Instantiate, this keeps the name without adding "(Clone)", and the result is
    // detached until Adopt takes it over.
    auto copy = CloneHierarchy(*src);
    EXPECT_EQ(copy->name, "unit");
    EXPECT_EQ(copy->tag, want->tag);
    // Bits are compared because -0.f == 0.f holds, so plain equality would miss a lost sign in the
    // negative zero cases.
    EXPECT_TRUE(SameBits(copy->transform().localEulerAngles(), want->transform().localEulerAngles())) << k.tag;
    EXPECT_TRUE(SameBits(copy->transform().localRotation(), want->transform().localRotation())) << k.tag;
    GameObject* placed = world.Adopt(std::move(copy), nullptr);
    if (std::string(k.tag) == "Untagged") continue;
    std::vector<GameObject*> found = world.FindGameObjectsWithTag(k.tag);
    // The source carries the same tag and may be found too, so only the copy is counted; 1 rules
    // out both a missing and a doubled entry.
    EXPECT_EQ(std::count(found.begin(), found.end(), placed), 1) << "a tagged copy is found by its tag";
  }
}

}  // namespace
