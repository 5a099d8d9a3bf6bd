#include "engine/Sprite.h"

namespace engine {

void Sprite::Fields(FieldList<Sprite>& f) {
  f("file", &Sprite::file).Optional();
  f("shape", &Sprite::shape).Optional();
  f("color", &Sprite::color).Optional();
  f("size", &Sprite::size).Optional();
  f("pivot", &Sprite::pivot).Optional();
}

LH_REGISTER_ASSET(Sprite);

}  // namespace engine
