#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/World.h"

namespace {

using namespace engine;

// The same bits, but any two NaNs alike: which NaN a sum of two NaNs gives is the compiler's
// choice of operand order, even for the plain walk at two places.
bool SameOrNaN(float a, float b) { return SameBits(a, b) || (std::isnan(a) && std::isnan(b)); }
bool SameOrNaN(Vec2 a, Vec2 b) { return SameOrNaN(a.x, b.x) && SameOrNaN(a.y, b.y); }

struct LevelPlacement {
  const char* what;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// Levels that do not turn take a shorter way to the world: the outline must still be made of the
// very points the plain walk up the parents gives, zeros' signs and infinities included.
TEST(ColliderPlacement, OutlinesAreThePlainWalksPoints) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<LevelPlacement> levels = {
      {"none", {}, {}, {1, 1, 1}},
      {"moved", {1.5f, -2.25f, 0}, {}, {1, 1, 1}},
      {"at -0", {-0.f, -0.f, -0.f}, {}, {1, 1, 1}},
      {"at -0 along x only", {-0.f, 3, 0}, {}, {1, 1, 1}},
      {"unturned by -0 and w -1", {0.5f, 0, -0.f}, {-0.f, 0, -0.f, -1}, {1, 1, 1}},
      {"w infinite", {}, {0, 0, 0, inf}, {1, 1, 1}},
      {"w NaN", {}, {0, 0, 0, nan}, {1, 1, 1}},
      {"turned", {0.25f, 0.5f, 0}, Quat::Euler({0, 0, 30}), {1, 1, 1}},
      {"mirrored", {-0.f, 1, 0}, {}, {-1, 1, 1}},
      {"z mirrored", {}, {}, {1, 1, -1}},
      {"squashed", {}, {}, {0, 1, 1}},
      {"squashed by -0", {2, -0.f, 0}, {}, {-0.f, 2, 1}},
      {"huge", {}, {}, {1e30f, 1e30f, 1}},
      {"infinite scale", {}, {}, {inf, 1, 1}},
      {"NaN position", {nan, 0, 0}, {}, {1, 1, 1}},
  };
  struct OutlineFigures {
    Vec2 offset, size;
  };
  // A box corner and the circle's centre at exactly zero or -0 before any placement.
  const std::array<OutlineFigures, 3> figures{{{{0.5f, 0.5f}, {1, 1}}, {{-0.f, 0}, {2, 3}}, {{0.1f, -0.7f}, {0.3f, 0.9f}}}};

  World world;
  GameObject* grand = world.CreateObject("grand");
  GameObject* parent = world.CreateObject("parent", grand);
  GameObject* unit = world.CreateObject("unit", parent);
  auto* box = unit->AddComponent<BoxCollider2D>();
  auto* circle = unit->AddComponent<CircleCollider2D>();
  auto place = [](GameObject* g, const LevelPlacement& p) {
    g->transform().SetLocalPosition(p.position);
    g->transform().SetLocalRotation(p.rotation);
    g->transform().SetLocalScale(p.scale);
  };
  for (const LevelPlacement& g : levels)
    for (const LevelPlacement& p : levels)
      for (const LevelPlacement& u : levels)
        for (const OutlineFigures& f : figures) {
          place(grand, g);
          place(parent, p);
          place(unit, u);
          box->offset = circle->offset = f.offset;
          box->size = f.size;
          const Vec2 h = f.size * 0.5f;
          const std::array<Vec3, 5> plain = unit->transform().TransformPoints(std::array<Vec3, 5>{
              Vec3(f.offset + Vec2{-h.x, -h.y}), Vec3(f.offset + Vec2{h.x, -h.y}), Vec3(f.offset + Vec2{h.x, h.y}),
              Vec3(f.offset + Vec2{-h.x, h.y}), Vec3(f.offset)});
          const ColliderShape s = box->WorldShape();
          const Vec3 centre = unit->transform().TransformPoint(Vec3(f.offset));
          const ColliderShape c = circle->WorldShape();
          // A mirrored placement swaps the second and fourth corners.
          const bool asPlaced = SameOrNaN(s.corners[1], plain[1].xy()) && SameOrNaN(s.corners[3], plain[3].xy());
          const bool swapped = SameOrNaN(s.corners[1], plain[3].xy()) && SameOrNaN(s.corners[3], plain[1].xy());
          const bool same = SameOrNaN(s.corners[0], plain[0].xy()) && SameOrNaN(s.corners[2], plain[2].xy()) &&
                            (asPlaced || swapped) && SameOrNaN(s.z, plain[4].z) && SameOrNaN(c.center, centre.xy()) &&
                            SameOrNaN(c.z, centre.z);
          EXPECT_TRUE(same) << g.what << " / " << p.what << " / " << u.what << " / offset " << f.offset.x << ","
                            << f.offset.y;
        }
}

}  // namespace
