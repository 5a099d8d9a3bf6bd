#pragma once
/// Draws a sprite (a picture or a simple shape) centred on its pivot at the object's position,
/// `size` world units at scale 1 (the sprite's own size when `size` is zero), tinted by `color`
/// and the sprite's colour, mirrored by flipX / flipY.
#include <memory>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  LH_COMPONENT(SpriteRenderer, Renderer)
 public:
  std::shared_ptr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  /// Draw size in local units; (0, 0) uses the sprite's size.
  Vec2 size{0, 0};

  static void Fields(FieldList<SpriteRenderer>& f);

  /// The size drawn at scale 1: `size`, else the sprite's, else (0, 0) without a sprite.
  Vec2 DrawSize() const;
};

}  // namespace engine
