#pragma once
/// Stands in for a mesh: a quad of `size` local units centred on the object, drawn with its
/// material (texture and colours, see Material). On an object with a Skeleton or a
/// SkeletonPartsRenderer it draws those instead, and the quad is not drawn.
#include "engine/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  LH_COMPONENT(MeshRenderer, Renderer)
 public:
  Vec2 size{1, 1};
  static void Fields(FieldList<MeshRenderer>& f);
};

}  // namespace engine
