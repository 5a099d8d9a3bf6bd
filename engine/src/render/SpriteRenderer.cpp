/*
 * Registers the sprite renderer and works out the size it draws at.
 */
#include "engine/SpriteRenderer.h"

namespace engine {

LH_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldList<SpriteRenderer>& f) {
  f("sprite", &SpriteRenderer::sprite).Optional();
  f("flipX", &SpriteRenderer::flipX).Optional();
  f("flipY", &SpriteRenderer::flipY).Optional();
  f("size", &SpriteRenderer::size).Optional();
}

Vec2 SpriteRenderer::DrawSize() const {
  // Zero on both axes means unset; without a sprite too, the result is zero.
  if (size != Vec2{}) return size;
  return sprite ? sprite->size : Vec2{};
}

}  // namespace engine
