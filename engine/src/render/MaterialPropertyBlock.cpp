/*
 * Named colours and floats that Renderer asks before its material; a name that is not set gives
 * the caller's fallback.
 */
#include "engine/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::Fields(FieldList<MaterialPropertyBlock>& f) {
  f("colors", &MaterialPropertyBlock::colors).Optional();
  f("floats", &MaterialPropertyBlock::floats).Optional();
}

// Looks up without adding an entry for an unknown name.
Color MaterialPropertyBlock::GetColor(const std::string& n, Color fallback) const {
  auto it = colors.find(n);
  return it == colors.end() ? fallback : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& n, float fallback) const {
  auto it = floats.find(n);
  return it == floats.end() ? fallback : it->second;
}

}  // namespace engine
