/*
 * Checks that a collider's kept outline, CurrentShape, equals the one worked out on the spot by
 * WorldShape after something it depends on changes. Each case builds a chain of grandparent,
 * parent, unit and part, asks the colliders once so that there is an outline to go stale, makes
 * its change and compares bit for bit. The changes cover placements along the chain, moves to
 * other parents and the colliders' own fields. A separate test does the same for a hierarchy built
 * detached and then adopted.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/World.h"

namespace {

using namespace engine;

// The kept outline must be the one the collider works out now, bit for bit, after any change
// to what it is made of: the placement of its object or of any object above it, the parent
// itself, its offset and its size.
bool SameShapeBits(const ColliderShape& a, const ColliderShape& b) {
  // Comparing bytes tells -0 from 0, which == would not, and lets a NaN equal itself when its bits
  // are the same.
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
  return a.circle == b.circle && a.empty == b.empty && same(a.center, b.center) && same(a.radius, b.radius) &&
         same(a.corners, b.corners) && same(a.z, b.z) && same(a.min, b.min) && same(a.max, b.max);
}

struct KeptShapeCase {
  std::string name;
  // Gets four of the objects the test makes: three in a chain, and one at the top to move things
  // under. The part below the unit is reached as the unit's first child.
  std::function<void(GameObject& grand, GameObject& parent, GameObject& unit, GameObject& other)> change;
};

class KeptShapes : public ::testing::TestWithParam<KeptShapeCase> {};

TEST_P(KeptShapes, FollowEveryChange) {
  World world;
  GameObject* grand = world.CreateObject("grand");
  GameObject* parent = world.CreateObject("parent", grand);
  GameObject* unit = world.CreateObject("unit", parent);
  GameObject* other = world.CreateObject("other");
  grand->transform().SetLocalPosition({0.3f, -1.7f, 2});
  parent->transform().SetLocalEulerAngles({0, 0, 33});
  // A negative y scale mirrors what is below, so the order of the corners is compared too.
  parent->transform().SetLocalScale({1.5f, -0.7f, 1});
  unit->transform().SetLocalPosition({0.1f, 0.2f, 0});
  other->transform().SetLocalPosition({9.1f, 3.3f, 0});
  other->transform().SetLocalScale({3, 3, 1});
  auto* box = unit->AddComponent<BoxCollider2D>();
  box->offset = {0.25f, -0.5f};
  auto* circle = unit->AddComponent<CircleCollider2D>();
  // A box alone below the unit: nothing but the collider ever asks where this object is.
  GameObject* part = world.CreateObject("part", unit);
  part->transform().SetLocalPosition({-0.4f, 0.6f, 0});
  auto* partBox = part->AddComponent<BoxCollider2D>();
  const std::initializer_list<const Collider2D*> colliders{box, circle, partBox};
  // Asking here fills the kept outlines before the change; without it the first question would
  // come afterwards and could not show a stale answer.
  for (const Collider2D* c : colliders) ASSERT_TRUE(SameShapeBits(c->CurrentShape(), c->WorldShape()));

  GetParam().change(*grand, *parent, *unit, *other);
  for (const Collider2D* c : colliders) {
    EXPECT_TRUE(SameShapeBits(c->CurrentShape(), c->WorldShape())) << GetParam().name;
    // The first question after the change may have to work the outline out; this one checks what
    // was kept from it.
    EXPECT_TRUE(SameShapeBits(c->CurrentShape(), c->WorldShape())) << GetParam().name << " (asked again)";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Collider2D, KeptShapes,
    ::testing::Values(
        KeptShapeCase{"nothing", [](GameObject&, GameObject&, GameObject&, GameObject&) {}},
        KeptShapeCase{"own position",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) {
                        Vec3 p = u.transform().localPosition();
                        p.x += 0.5f;
                        u.transform().SetLocalPosition(p);
                      }},
        KeptShapeCase{"grandparent position",
                      [](GameObject& g, GameObject&, GameObject&, GameObject&) {
                        Vec3 p = g.transform().localPosition();
                        p.y = 4;
                        g.transform().SetLocalPosition(p);
                      }},
        KeptShapeCase{"grandparent z", [](GameObject& g, GameObject&, GameObject&, GameObject&) {
                        Vec3 p = g.transform().localPosition();
                        // The grandparent is neither turned nor scaled, so its z going from 2 to
                        // -3 lowers the outline's z by 5 and leaves the corners where they were.
                        p.z = -3;
                        g.transform().SetLocalPosition(p);
                      }},
        KeptShapeCase{"parent rotation",
                      [](GameObject&, GameObject& p, GameObject&, GameObject&) {
                        p.transform().SetLocalEulerAngles({0, 0, 91});
                      }},
        KeptShapeCase{"grandparent rotation",
                      [](GameObject& g, GameObject&, GameObject&, GameObject&) {
                        g.transform().SetLocalRotation(Quat::Euler({0, 0, -17}));
                      }},
        KeptShapeCase{"grandparent moved, asked, and moved back",
                      [](GameObject& g, GameObject&, GameObject& u, GameObject&) {
                        Vec3 was = g.transform().localPosition();
                        g.transform().SetLocalPosition(was + Vec3{2, 0, 0});
                        // Has an outline worked out for the place in between. After the move back
                        // the placement has its first value again, and this outline must not be
                        // given for it.
                        u.GetComponent<BoxCollider2D>()->CurrentShape();
                        u.transform().GetChild(0)->gameObject().GetComponent<BoxCollider2D>()->CurrentShape();
                        g.transform().SetLocalPosition(was);
                      }},
        KeptShapeCase{"parent moved and back unasked",
                      [](GameObject&, GameObject& p, GameObject&, GameObject&) {
                        Vec3 was = p.transform().localPosition();
                        // No collider is asked between the two moves, so the outline from before
                        // the change is right again at the end, whether or not it is worked out
                        // anew.
                        p.transform().SetLocalPosition(was + Vec3{0, 1, 0});
                        p.transform().SetLocalPosition(was);
                      }},
        KeptShapeCase{"world position of the unit",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) {
                        u.transform().SetPosition(u.transform().position() + Vec3{0.3f, 0.3f, 0});
                      }},
        KeptShapeCase{"parent scale",
                      [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.transform().SetLocalScale({2, 2, 1}); }},
        KeptShapeCase{"own scale to zero",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) { u.transform().SetLocalScale({0, 1, 1}); }},
        KeptShapeCase{"negative zero",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) {
                        Vec3 p = u.transform().localPosition();
                        p.x = -0.f;
                        u.transform().SetLocalPosition(p);
                      }},
        KeptShapeCase{"offset and size",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) {
                        // Assigned directly rather than through a setter; the next question has to
                        // notice the new figures.
                        u.GetComponent<BoxCollider2D>()->offset = {1, 1};
                        u.GetComponent<BoxCollider2D>()->size = {3, 0.5f};
                        u.GetComponent<CircleCollider2D>()->radius = 2;
                      }},
        KeptShapeCase{"moved to another parent keeping the world placement",
                      [](GameObject&, GameObject&, GameObject& u, GameObject& o) { u.transform().SetParent(&o.transform()); }},
        KeptShapeCase{"moved to another parent keeping the local placement",
                      [](GameObject&, GameObject&, GameObject& u, GameObject& o) {
                        // The local (0.1, 0.2) stays while the parent above changes: with the
                        // other object at (9.1, 3.3) and scaled by 3, the unit ends at about (9.4,
                        // 3.9).
                        u.transform().SetParent(&o.transform(), false);
                      }},
        KeptShapeCase{"moved to the top",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) { u.transform().SetParent(nullptr, false); }},
        KeptShapeCase{"parent moved under another",
                      [](GameObject&, GameObject& p, GameObject&, GameObject& o) {
                        p.transform().SetParent(&o.transform(), false);
                      }},
        KeptShapeCase{"the part's own box edited",
                      [](GameObject&, GameObject&, GameObject& u, GameObject&) {
                        auto* b = u.transform().GetChild(0)->gameObject().GetComponent<BoxCollider2D>();
                        b->offset = {-1, 0.5f};
                        b->size = {0.5f, 4};
                      }},
        KeptShapeCase{"a placement set to the same bits",
                      [](GameObject& g, GameObject&, GameObject&, GameObject&) {
                        g.transform().SetLocalPosition(g.transform().localPosition());
                      }}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest takes only letters, digits and underscores in these names, so "own scale to
      // zero" becomes own_scale_to_zero.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A hierarchy built outside the world, its outline asked there, then placed in the world (under
// a moved parent, by the parent or by the world; or at the top, then moved): the outline follows.
TEST(KeptShapes, FollowAnAdoptedHierarchy) {
  for (int way = 0; way < 3; ++way) {
    World world;
    GameObject* holder = world.CreateObject("holder");
    holder->transform().SetLocalPosition({4, -2, 1});
    holder->transform().SetLocalEulerAngles({0, 0, 45});
    auto root = GameObject::CreateDetached("root");
    GameObject* leaf = root->AdoptChild(GameObject::CreateDetached("leaf"));
    leaf->transform().SetLocalPosition({1, 0, 0});
    auto* box = leaf->AddComponent<BoxCollider2D>();
    // A copy, taken while the hierarchy stands outside any world, where the leaf is at (1, 0).
    const ColliderShape before = box->CurrentShape();
    // Under the holder the leaf goes to about (4.71, -1.29): (1, 0) turned by 45 degrees, plus (4,
    // -2). Without a holder the root's scale of 2 takes it to (2, 0).
    if (way == 0) holder->AdoptChild(std::move(root));
    else if (way == 1) world.Adopt(std::move(root), holder);
    else world.Adopt(std::move(root), nullptr)->transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(SameShapeBits(box->CurrentShape(), box->WorldShape())) << way;
    // Makes sure the outline really changed; otherwise one that was never renewed could pass the
    // check above.
    EXPECT_FALSE(SameShapeBits(before, box->WorldShape())) << way;
  }
}

}  // namespace
