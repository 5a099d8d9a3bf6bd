#include "engine/Sprite.h"

#include "engine/Material.h"

namespace engine {

void Sprite::Fields(FieldList<Sprite>& f) {
  f("file", &Sprite::file).Optional();
  f("shape", &Sprite::shape).Optional();
  f("color", &Sprite::color).Optional();
  f("size", &Sprite::size).Optional();
  f("pivot", &Sprite::pivot).Optional();
}

void Material::Fields(FieldList<Material>& f) {
  f("shader", &Material::shader).Optional();
  f("colors", &Material::colors).Optional();
  f("floats", &Material::floats).Optional();
}

LH_REGISTER_ASSET(Sprite);
LH_REGISTER_ASSET(Material);

}  // namespace engine
