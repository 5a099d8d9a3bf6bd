/*
 * Decides which renderers a mask applies to and which world points lie inside it. Affects compares
 * sorting keys, and Contains tests a point against the mask's area in local space.
 */
#include "engine/SpriteMask.h"

#include "engine/Project.h"

namespace engine {

LH_REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Fields(FieldList<SpriteMask>& f) {
  f("sprite", &SpriteMask::sprite).Optional();
  f("size", &SpriteMask::size).Optional();
  f("isCustomRangeActive", &SpriteMask::isCustomRangeActive).Optional();
  f("frontSortingLayerName", &SpriteMask::frontSortingLayerName).Optional();
  f("frontSortingOrder", &SpriteMask::frontSortingOrder).Optional();
  f("backSortingLayerName", &SpriteMask::backSortingLayerName).Optional();
  f("backSortingOrder", &SpriteMask::backSortingOrder).Optional();
}

SortingKey SpriteMask::frontKey() const { return {SortingLayer::ValueOf(frontSortingLayerName), frontSortingOrder}; }
SortingKey SpriteMask::backKey() const { return {SortingLayer::ValueOf(backSortingLayerName), backSortingOrder}; }

bool SpriteMask::Affects(const Renderer& r) const {
  if (!isActiveAndEnabled() || r.maskInteraction == MaskInteraction::None) return false;
  if (!isCustomRangeActive) return true;
  SortingKey k = r.sortingKey();
  // The back end is excluded and the front end included: on one layer with back order 0 and front
  // order 5, orders 1 to 5 are affected and 0 is not.
  return backKey() < k && k <= frontKey();
}

Vec2 SpriteMask::AreaSize() const {
  // A size of zero on both axes means unset.
  if (size != Vec2{}) return size;
  return sprite ? sprite->size : Vec2{1, 1};
}

bool SpriteMask::Contains(Vec2 world) const {
  Vec3 local = transform().InverseTransformPoint(Vec3(world));
  Vec2 s = AreaSize();
  Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
  // Has to come before the divisions by the size below.
  if (s.x <= 0 || s.y <= 0) return false;
  // Relative to the area's centre, in halves of its size.
  float u = (local.x + pivot.x * s.x) / s.x * 2 - 1;
  // With height 2 and pivot 0.5, local y 1 gives (1 + 1) / 2 * 2 - 1 = 1, the edge, which still
  // counts as inside.
  float v = (local.y + pivot.y * s.y) / s.y * 2 - 1;
  bool round = sprite && (sprite->shape == "circle" || sprite->shape == "ellipse");
  if (round) return u * u + v * v <= 1;
  return u >= -1 && u <= 1 && v >= -1 && v <= 1;
}

}  // namespace engine
