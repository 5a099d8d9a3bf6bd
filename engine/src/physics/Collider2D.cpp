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

const ColliderShape& Collider2D::CurrentShape() const {
  // The figures the kept outline was made of, compared with those of now and kept in their place.
  const std::uint64_t version = transform().WorldPlacementVersion();
  const Vec2 extent = LocalExtent();
  const bool same = shapeKept_ && keptVersion_ == version && SameBits(keptOffset_, offset) && SameBits(keptExtent_, extent);
  if (!same) {
    keptVersion_ = version;
    keptOffset_ = offset;
    keptExtent_ = extent;
    keptShape_ = WorldShape();
    shapeKept_ = true;
    ++outlinesMade_;
  }
  return keptShape_;
}

}  // namespace engine
