/*
 * Holds a material's named colours and floats, with lookups that hand back the caller's fallback
 * for a name that is not set.
 */
#include "engine/Material.h"

#include "engine/Sprite.h"

namespace engine {

LH_REGISTER_ASSET(Material);

void Material::Fields(FieldList<Material>& f) {
  f("shader", &Material::shader).Optional();
  f("texture", &Material::texture).Optional();
  f("colors", &Material::colors).Optional();
  f("floats", &Material::floats).Optional();
}

// Uses find, so asking for an unknown name adds no entry.
Color Material::GetColor(const std::string& n, Color fallback) const {
  auto it = colors.find(n);
  return it == colors.end() ? fallback : it->second;
}

float Material::GetFloat(const std::string& n, float fallback) const {
  auto it = floats.find(n);
  return it == floats.end() ? fallback : it->second;
}

}  // namespace engine
