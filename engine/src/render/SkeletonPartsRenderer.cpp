/*
 * Names the slots of a skeleton that are to be drawn apart from it, and finds that skeleton.
 */
#include "engine/SkeletonPartsRenderer.h"

#include "engine/MeshRenderer.h"
#include "engine/Skeleton.h"

namespace engine {

LH_REGISTER_COMPONENT(SkeletonPartsRenderer);

void SkeletonPartsRenderer::Fields(FieldList<SkeletonPartsRenderer>& f) {
  f("skeleton", &SkeletonPartsRenderer::skeleton).Optional();
  f("slotNames", &SkeletonPartsRenderer::slotNames).Optional();
}

// A set reference wins. Otherwise the nearest ancestor with a Skeleton is taken, starting at the
// parent, not the object itself.
Skeleton* SkeletonPartsRenderer::source() const {
  if (Skeleton* s = skeleton.get()) return s;
  for (GameObject* g = gameObject().parent(); g; g = g->parent())
    if (auto* s = g->GetComponent<Skeleton>()) return s;
  return nullptr;
}

MeshRenderer* SkeletonPartsRenderer::meshRenderer() const { return gameObject().GetComponent<MeshRenderer>(); }

}  // namespace engine
