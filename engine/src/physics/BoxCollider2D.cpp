/*
 * Builds a box collider's world outline: corners, bounds, centre and plane. WorldShape places the
 * local corners through PlaceUnturnedBox where that succeeds and through PlacePoints otherwise;
 * both branches fill the array in the same order, corners first and the offset last.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "physics/PlacePoints.h"

namespace engine {

LH_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) { f("size", &BoxCollider2D::size).Optional(); }

ColliderShape BoxCollider2D::WorldShape() const {
  ColliderShape s;
  const Transform& t = transform();
  Vec2 h = size * 0.5f;
  // The four corners and the offset itself (for the plane), placed in one walk up the parents.
  const Vec2 low = offset + Vec2{-h.x, -h.y}, high = offset + Vec2{h.x, h.y};
  std::array<Vec3, 5> world;
  UnturnedBox b{low.x, high.x, offset.x, low.y, high.y, offset.y, 0};
  if (PlaceUnturnedBox(t, b)) {
    world = {Vec3{b.lowX, b.lowY, b.z}, Vec3{b.highX, b.lowY, b.z}, Vec3{b.highX, b.highY, b.z},
             Vec3{b.lowX, b.highY, b.z}, Vec3{b.midX, b.midY, b.z}};
  } else {
    world = PlacePoints(t, std::array<Vec3, 5>{Vec3(low), Vec3(offset + Vec2{h.x, -h.y}), Vec3(high),
                                               Vec3(offset + Vec2{-h.x, h.y}), Vec3(offset)});
  }
  // Inverted infinite bounds, so the first corner replaces both.
  s.min = {INFINITY, INFINITY};
  s.max = {-INFINITY, -INFINITY};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = world[i].xy();
    s.corners[i] = p;
    s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
    s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
  }
  // A mirrored transform turns the corners clockwise; the geometry wants them counter-clockwise.
  Vec2 e1 = s.corners[1] - s.corners[0], e2 = s.corners[3] - s.corners[0];
  // The cross product of two edges at corner 0 is the signed area: 2 for an upright 2 by 1 box, -2
  // once mirrored. Swapping corners 1 and 3 reverses the turn and leaves the diagonal used for the
  // centre alone.
  float area = e1.x * e2.y - e1.y * e2.x;
  if (area < 0) std::swap(s.corners[1], s.corners[3]);
  s.empty = std::fabs(area) < 1e-12f;
  s.center = (s.corners[0] + s.corners[2]) * 0.5f;
  s.z = world[4].z;
  return s;
}

}  // namespace engine
