/*
 * Casts rays and lines through a small fixed scene and compares the hits, by name and order, with
 * lists worked out from the colliders' positions. Each test gets a freshly built scene from the
 * fixture and may add objects, which then count as created later than the fixture's own. The casts
 * are static calls that take no world, so what they find depends on the colliders existing at that
 * moment. Several tests check one form of a query against another: the single hit against the
 * front of the full list, and a cast among chosen objects against the whole cast with the other
 * objects filtered out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Project.h"
#include "engine/World.h"

namespace {

using namespace engine;

// A row of colliders along +x on different layers, and a few that must never be hit.
class Raycasts : public ::testing::Test {
 protected:
  // The layers must be loaded before the first Box or Circle, because both look their layer up by
  // name. Creation order matters as well, since it settles ties in distance.
  void SetUp() override {
    Project::Load(Json::parse(R"({"layers": ["Default", "UI", "Ground", "Role", "SimBuild"]})"));
    Box("role3", {3, 0}, "Role");
    Box("ground5", {5, 0}, "Ground");
    Circle("role7", {7, 0}, "Role").GetComponent<Collider2D>()->isTrigger = true;  // triggers are hit too
    Box("big9", {9, 0}, "Role").transform().SetLocalScale({2, 2, 1});                 // spans 8..10
    Box("sideways", {5, 3}, "Role");
    // This box and the disabled one lie on the x axis between colliders that do take part, so a
    // cast that ignored either state would show an extra name in nearly every list.
    Box("inactive", {4, 0}, "Role").SetActive(false);
    Box("disabled", {6, 0}, "Role").GetComponent<Collider2D>()->SetEnabled(false);
  }
  // The screen size is static and outlives the fixture. The camera test changes it, so it is put
  // back here for whatever runs next.
  void TearDown() override {
    Screen::width = 2560;
    Screen::height = 1440;
  }
  // Makes a box one unit wide and high, so a box at x = 3 spans 2.5 to 3.5 and a ray from the
  // origin meets it at 2.5. The world keeps the object; callers only borrow the reference.
  GameObject& Box(const char* name, Vec2 at, const char* layer) {
    GameObject* g = world.CreateObject(name);
    g->transform().SetPosition(Vec3(at));
    g->layer = LayerMask::NameToLayer(layer);
    g->AddComponent<BoxCollider2D>();
    return *g;
  }
  // The circle keeps its default radius of 0.5, which the expected distances rely on: role7 spans
  // x = 6.5 to 7.5.
  GameObject& Circle(const char* name, Vec2 at, const char* layer) {
    GameObject* g = world.CreateObject(name);
    g->transform().SetPosition(Vec3(at));
    g->layer = LayerMask::NameToLayer(layer);
    g->AddComponent<CircleCollider2D>();
    return *g;
  }
  // Keeps the order of the hits, so one comparison checks both which objects were hit and in what
  // sequence. An object with two colliders hit appears twice.
  static std::vector<std::string> HitNames(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject()->name);
    return out;
  }

  World world;
};

using Names = std::vector<std::string>;

TEST_F(Raycasts, FilterByLayerAndOrderByDistance) {
  struct Case {
    const char* what;
    Vec2 origin, dir;
    float distance;
    std::vector<std::string> layers;  // empty: every layer
    Names hits;
  };
  const float inf = Physics2D::kInfinity;
  const std::vector<Case> cases = {
      {"every layer", {0, 0}, {1, 0}, inf, {}, {"role3", "ground5", "role7", "big9"}},
      {"one layer", {0, 0}, {1, 0}, inf, {"Role"}, {"role3", "role7", "big9"}},
      {"ground only", {0, 0}, {1, 0}, inf, {"Ground"}, {"ground5"}},
      {"two layers", {0, 0}, {2, 0}, inf, {"Ground", "SimBuild"}, {"ground5"}},
      {"unknown layer hits nothing", {0, 0}, {1, 0}, inf, {"Nowhere"}, {}},
      {"cut short", {0, 0}, {1, 0}, 6.4f, {}, {"role3", "ground5"}},
      {"reaches the scaled box", {0, 0}, {1, 0}, 8.1f, {"Role"}, {"role3", "role7", "big9"}},
      {"backwards", {10, 0}, {-1, 0}, inf, {"Role"}, {"big9", "role7", "role3"}},
      {"starts inside", {5.2f, 0}, {1, 0}, inf, {}, {"ground5", "role7", "big9"}},
      {"zero direction: what holds the origin", {3.1f, 0.2f}, {0, 0}, inf, {}, {"role3"}},
      {"diagonal", {1.5f, -2}, {1, 1}, inf, {}, {"role3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from 0 matters for the unknown layer: its name adds no bit, so the mask stays empty
    // and must hit nothing instead of falling back to every layer.
    int mask = c.layers.empty() ? Physics2D::kAllLayers : 0;
    for (auto& l : c.layers)
      if (int n = LayerMask::NameToLayer(l); n >= 0) mask |= 1 << n;
    auto all = Physics2D::RaycastAll(c.origin, c.dir, c.distance, mask);
    EXPECT_EQ(HitNames(all), c.hits);
    // Checks the sorting by the distances themselves. Equal neighbours are allowed, because ties
    // are legal.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
    // The single cast must agree with the full one: it is empty exactly when the list is, and
    // otherwise gives the list's first entry.
    RaycastHit2D nearest = Physics2D::Raycast(c.origin, c.dir, c.distance, mask);
    EXPECT_EQ(bool(nearest), !c.hits.empty());
    if (nearest) {
      EXPECT_EQ(nearest.gameObject()->name, c.hits.front());
    }
  }
}

// The first ray meets the left side of role3 at x = 3 - 0.5 = 2.5 and keeps its height of 0.25.
// The normal points back against the ray.
TEST_F(Raycasts, HitPointDistanceAndNormal) {
  RaycastHit2D h = Physics2D::Raycast({0, 0.25f}, {1, 0});
  ASSERT_TRUE(h);
  EXPECT_FLOAT_EQ(h.distance, 2.5f);
  EXPECT_FLOAT_EQ(h.point.x, 2.5f);
  EXPECT_FLOAT_EQ(h.point.y, 0.25f);
  EXPECT_FLOAT_EQ(h.normal.x, -1);
  // A tolerance is used because the expected value is zero, where EXPECT_FLOAT_EQ would reject
  // even a tiny rounding error.
  EXPECT_NEAR(h.normal.y, 0, 1e-6f);

  // Going up from y = -5, the ray meets the bottom of the circle at y = -0.5, which is 4.5 away.
  // The fraction is taken of the distance passed in: 4.5 / 10 = 0.45.
  RaycastHit2D c = Physics2D::Raycast({7, -5}, {0, 1}, 10, LayerMask::GetMask({"Role"}));
  ASSERT_TRUE(c);
  EXPECT_EQ(c.gameObject()->name, "role7");
  EXPECT_FLOAT_EQ(c.distance, 4.5f);
  EXPECT_FLOAT_EQ(c.normal.y, -1);
  EXPECT_FLOAT_EQ(c.fraction, 0.45f);
}

TEST_F(Raycasts, TowardsAPointAndBetweenTwoPoints) {
  // Only the direction comes from the end point: the ray may reach past it.
  EXPECT_EQ(HitNames(Physics2D::RaycastAllTowards({0, 0}, {1, 0}, 5.6f)), (Names{"role3", "ground5"}));
  // Equal points give no direction, so only the collider holding the origin is hit, however long
  // the distance.
  EXPECT_EQ(HitNames(Physics2D::RaycastAllTowards({3, 0}, {3, 0}, 100)), (Names{"role3"}));
  // A linecast does end at its second point: 4.6 just enters ground5 at 4.5, and 2.4 below stops
  // short of role3 at 2.5.
  EXPECT_EQ(HitNames(Physics2D::LinecastAll({0, 0}, {4.6f, 0})), (Names{"role3", "ground5"}));
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {2.4f, 0}).collider.get(), nullptr);
}

TEST_F(Raycasts, EqualDistancesComeInCreationOrder) {
  Box("twinB", {3, 0}, "Role");  // same place as role3, made later
  // Both boxes are met at 2.5, so distance cannot order them and the earlier made role3 must come
  // first.
  EXPECT_EQ(HitNames(Physics2D::RaycastAll({0, 0}, {1, 0}, 3, LayerMask::GetMask({"Role"}))), (Names{"role3", "twinB"}));
}

// The list of objects only selects hits. It must not change their order, repeat a collider for an
// object listed twice, bring in a child's collider, or fail on a null entry.
TEST_F(Raycasts, AmongSomeObjectsGivesTheirHitsOfTheWholeCastInItsOrder) {
  GameObject* twin = &Box("twinB", {3, 0}, "Role");  // ties role3, made later
  GameObject* child = &Box("child", {5, 0}, "Role");
  child->transform().SetParent(&twin->transform(), true);  // an object's own colliders only
  auto find = [&](const char* name) { return world.Find(name); };
  const int all = Physics2D::kAllLayers;
  struct Case {
    std::vector<GameObject*> among;
    Names hits;
  } cases[] = {
      {{twin, find("role3")}, {"role3", "twinB"}},                     // the whole cast's order, not the list's
      {{find("big9"), find("role7"), find("role7")}, {"role7", "big9"}},  // each collider once
      {{find("inactive"), find("disabled"), find("sideways")}, {}},     // not taking part, or missed
      {{twin}, {"twinB"}},
      {{nullptr, child}, {"child"}},
  };
  for (auto& c : cases) {
    auto hits = Physics2D::RaycastAllTowards({0, 0}, {1, 0}, 20, all, c.among);
    EXPECT_EQ(HitNames(hits), c.hits);
    auto whole = Physics2D::RaycastAllTowards({0, 0}, {1, 0}, 20, all);
    // Builds the expected result independently: the whole cast, less the hits whose object is not
    // in the list.
    std::erase_if(whole, [&](auto& h) { return std::count(c.among.begin(), c.among.end(), h.gameObject()) == 0; });
    EXPECT_EQ(HitNames(hits), HitNames(whole));
  }
}

// Whether a collider of the objects takes part follows it as it is switched off and on, loses its
// object's activity, is destroyed or comes new: always the whole cast's hits of those objects.
TEST_F(Raycasts, AmongFollowsCollidersAsTheyComeAndGo) {
  // These four lie on the same ray as the fixture's colliders, so the whole cast also hits objects
  // outside the list and the filter below has something to remove.
  GameObject* a = &Box("a", {2, 0}, "Role");
  GameObject* b = &Circle("b", {4, 0}, "Role");
  GameObject* c = &Box("c", {6, 0}, "Role");
  GameObject* parent = world.CreateObject("parent");
  GameObject* d = &Box("d", {8, 0}, "Role");
  d->transform().SetParent(&parent->transform(), true);
  std::vector<GameObject*> among{a, b, c, d};
  auto outside = GameObject::CreateDetached("outside");  // a prototype: never in a cast
  outside->transform().SetPosition({3, 0, 0});
  outside->AddComponent<BoxCollider2D>();
  struct Change {
    const char* what;
    std::function<void()> act;
  };
  // Looks the collider up at each call, because b loses its first collider and later gets another.
  auto collider = [](GameObject* g) { return g->GetComponent<Collider2D>(); };
  // The changes build on each other within one world, so their order matters: b's collider must be
  // gone before one is added in its place. The destroyed c is also taken out of the list, which
  // would otherwise keep a dangling pointer.
  const Change changes[] = {
      {"as made", [] {}},
      {"one disabled", [&] { collider(b)->SetEnabled(false); }},
      {"enabled again", [&] { collider(b)->SetEnabled(true); }},
      {"its object inactive", [&] { c->SetActive(false); }},
      {"its parent inactive", [&] { parent->SetActive(false); }},
      {"both active again", [&] { c->SetActive(true); parent->SetActive(true); }},
      {"a second collider added", [&] { a->AddComponent<CircleCollider2D>()->offset = {0.5f, 0}; }},
      {"being destroyed", [&] { world.Destroy(collider(b)); }},
      {"destroyed after a frame", [&] { world.Step(0.02f); }},
      {"one added where one went", [&] { b->AddComponent<BoxCollider2D>(); }},
      {"an object destroyed", [&] { world.Destroy(c); world.Step(0.02f); std::erase(among, c); }},
      {"an object outside the world", [&] { among.push_back(outside.get()); }},
  };
  for (const Change& change : changes) {
    change.act();
    auto hits = Physics2D::RaycastAllTowards({0, 0}, {1, 0}, 20, Physics2D::kAllLayers, among);
    auto whole = Physics2D::RaycastAllTowards({0, 0}, {1, 0}, 20, Physics2D::kAllLayers);
    std::erase_if(whole, [&](auto& h) { return std::count(among.begin(), among.end(), h.gameObject()) == 0; });
    // The sizes must match before the loop, which indexes both lists.
    ASSERT_EQ(hits.size(), whole.size()) << change.what;
    // Compares the colliders and not the names, because a has two colliders from one step on and
    // their hits would look alike by name.
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider.get(), whole[i].collider.get()) << change.what;
  }
}

// Distances run along z from the camera at -10: 8 to front at z = -2 and 10 to ground5 at z = 0. A
// limit of 9 therefore reaches only front, and 7.9 reaches neither.
TEST_F(Raycasts, CameraRayMeetsCollidersInTheirPlanesNearestFirst) {
  Screen::width = 1600;
  Screen::height = 900;
  GameObject* camGo = world.CreateObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().SetPosition({5, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 4;
  Box("front", {5, 0}, "Ground").transform().SetPosition({5, 0, -2});  // nearer the camera than ground5

  Ray ray = cam->ScreenPointToRay({800, 450});  // the centre: world (5, 0)
  auto all = Physics2D::GetRayIntersectionAll(ray, Physics2D::kInfinity, LayerMask::GetMask({"Ground"}));
  ASSERT_EQ(HitNames(all), (Names{"front", "ground5"}));
  EXPECT_FLOAT_EQ(all[0].distance, 8);
  EXPECT_FLOAT_EQ(all[1].distance, 10);
  EXPECT_FLOAT_EQ(all[1].point.x, 5);
  EXPECT_EQ(Physics2D::GetRayIntersection(ray, 9, LayerMask::GetMask({"Ground"})).gameObject()->name, "front");
  EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 7.9f, LayerMask::GetMask({"Ground"})));

  // Empty sky: no hit.
  EXPECT_FALSE(Physics2D::GetRayIntersection(cam->ScreenPointToRay({10, 890})));
}

TEST_F(Raycasts, RotatedAndMirroredBoxes) {
  GameObject& turned = Box("turned", {0, 10}, "UI");
  turned.transform().SetLocalScale({4, 0.5f, 1});
  turned.transform().SetLocalEulerAngles({0, 0, 90});  // now 0.5 wide and 4 tall
  GameObject& mirrored = Box("mirrored", {3, 10}, "UI");
  mirrored.transform().SetLocalEulerAngles({0, 180, 0});
  mirrored.GetComponent<Collider2D>()->offset = {1, 0};  // mirrored: lies at x = 2
  int ui = LayerMask::GetMask({"UI"});
  // The turned box spans y = 8 to 12, so a ray at 11.9 meets it. Without the rotation it would end
  // at 10.25 and be missed.
  EXPECT_EQ(HitNames(Physics2D::RaycastAll({-5, 11.9f}, {1, 0}, 100, ui)), (Names{"turned"}));
  // Starts to the right of the turned box. The half turn about y flips the offset, so the centre
  // is at 3 - 1 = 2 and the left edge at 1.5, which is 0.5 away. Unflipped, the edge would be at
  // 3.5.
  RaycastHit2D m = Physics2D::Raycast({1, 10}, {1, 0}, 100, ui);
  ASSERT_TRUE(m);
  EXPECT_EQ(m.gameObject()->name, "mirrored");
  EXPECT_NEAR(m.distance, 0.5f, 1e-5f);
}

// Colliders switched off and on again, many times over, keep being hit in creation order at
// equal distances (the list of colliders drops and takes them back without reordering).
TEST_F(Raycasts, CollidersSwitchedOffAndOnKeepCreationOrder) {
  std::vector<GameObject*> stack;
  for (int i = 0; i < 12; ++i) stack.push_back(&Box(("stack" + std::to_string(i)).c_str(), {0, 20}, "Role"));
  // The even boxes stay inactive while all twelve are disabled and enabled again, so the odd ones
  // come back first, in rising order, and the even ones after them, from 10 down to 0. The order
  // of return thus differs from the order of creation.
  for (int i = 0; i < 12; i += 2) stack[i]->SetActive(false);
  for (int i = 11; i >= 0; --i) stack[i]->GetComponent<Collider2D>()->SetEnabled(false);
  for (int i = 0; i < 12; ++i) stack[i]->GetComponent<Collider2D>()->SetEnabled(true);
  for (int i = 10; i >= 0; i -= 2) stack[i]->SetActive(true);
  // Takes one out of the middle for good; the step carries the destruction out before the cast.
  world.Destroy(stack[3]);
  world.Step(0.02f);
  Names want;
  for (int i = 0; i < 12; ++i)
    if (i != 3) want.push_back("stack" + std::to_string(i));
  EXPECT_EQ(HitNames(Physics2D::RaycastAll({-5, 20}, {1, 0}, 10)), want);
}

}  // namespace
