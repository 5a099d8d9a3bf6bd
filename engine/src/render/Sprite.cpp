/*
 * Registers the sprite asset and its fields, all optional, so data may leave any of them out.
 */
#include "engine/Sprite.h"

namespace engine {

LH_REGISTER_ASSET(Sprite);

void Sprite::Fields(FieldList<Sprite>& f) {
  f("file", &Sprite::file).Optional();
  f("shape", &Sprite::shape).Optional();
  f("color", &Sprite::color).Optional();
  f("size", &Sprite::size).Optional();
  f("pivot", &Sprite::pivot).Optional();
}

}  // namespace engine
