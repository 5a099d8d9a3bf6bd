#pragma once
/// Draws some slots of a skeleton through the MeshRenderer on its own object, so those parts can
/// sort, mask and take materials apart from the body. Placed below the skeleton's object; while
/// it is enabled on an active object the skeleton leaves the claimed slots out of its own drawing
/// (Skeleton::SlotDrawnByParts).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class MeshRenderer;
class Skeleton;

class SkeletonPartsRenderer : public Component {
  LH_COMPONENT(SkeletonPartsRenderer)
 public:
  /// The skeleton whose slots are drawn here; none: the nearest Skeleton above this object.
  Ref<Skeleton> skeleton;
  std::vector<std::string> slotNames;

  static void Fields(FieldList<SkeletonPartsRenderer>& f);

  Skeleton* source() const;
  MeshRenderer* meshRenderer() const;
};

}  // namespace engine
