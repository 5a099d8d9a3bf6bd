#include "engine/Collider2D.h"


#include "physics/Physics2DSystem.h"

namespace engine {

LH_REGISTER_COMPONENT(Collider2D);

void Collider2D::Fields(FieldList<Collider2D>& f) {
  f("offset", &Collider2D::offset).Optional();
  f("isTrigger", &Collider2D::isTrigger).Optional();
}

// Only colliders enabled on active objects are known to the physics; the contacts they leave
// are closed on the next physics step.
void Collider2D::OnEnable() {
  if (World* w = gameObject().world())
    if (auto* p = w->GetSystem<Physics2DSystem>()) p->Add(this);
}

void Collider2D::OnDisable() {
  if (World* w = gameObject().world())
    if (auto* p = w->GetSystem<Physics2DSystem>()) p->Remove(this);
}

bool Collider2D::KeepFigures() const {
  bool same = shapeKept_ && SameBits(keptOffset_, offset) && SameBits(keptExtent_, LocalExtent());
  keptOffset_ = offset;
  keptExtent_ = LocalExtent();
  std::size_t depth = 0;
  for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
    Placement now{t->localPosition(), t->localRotation(), t->localScale()};
    if (depth >= kNearPlacements && depth - kNearPlacements >= keptFar_.size()) keptFar_.emplace_back();
    Placement& kept = depth < kNearPlacements ? keptNear_[depth] : keptFar_[depth - kNearPlacements];
    if (depth >= keptDepth_ || !SameBits(kept, now)) {
      same = false;
      kept = now;
    }
  }
  if (depth != keptDepth_) {
    same = false;
    keptDepth_ = depth;
    keptFar_.resize(depth > kNearPlacements ? depth - kNearPlacements : 0);
  }
  return same;
}

const ColliderShape& Collider2D::CurrentShape() const {
  if (!KeepFigures()) keptShape_ = WorldShape();
  shapeKept_ = true;
  return keptShape_;
}

}  // namespace engine
