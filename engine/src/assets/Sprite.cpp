/*
 * Binds the sprite asset's members to the names used in asset data and registers the type; every
 * field is optional, so an asset may give just the ones it needs.
 */
#include "engine/Sprite.h"

#include "engine/SkeletonData.h"

namespace engine {

void Sprite::Fields(FieldList<Sprite>& f) {
  f("file", &Sprite::file).Optional();
  f("shape", &Sprite::shape).Optional();
  f("color", &Sprite::color).Optional();
  f("size", &Sprite::size).Optional();
  f("pivot", &Sprite::pivot).Optional();
  f("rotation", &Sprite::rotation).Optional();
  f("corner", &Sprite::corner).Optional();
  f("outline", &Sprite::outline).Optional();
  f("outlineWidth", &Sprite::outlineWidth).Optional();
  f("skeleton", &Sprite::skeleton).Optional();
  f("skin", &Sprite::skin).Optional();
}

LH_REGISTER_ASSET(Sprite);

}  // namespace engine
