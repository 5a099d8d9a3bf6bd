/*
 * Holds what renderers share: sorting, colour, material and per-renderer properties. A named value
 * is looked up in the properties first, then in the material, then falls back to the caller's
 * value.
 */
#include "engine/Renderer.h"

#include "engine/Project.h"

namespace engine {

LH_REGISTER_COMPONENT(Renderer);

void Renderer::Fields(FieldList<Renderer>& f) {
  f("sortingLayerName", &Renderer::sortingLayerName).Optional();
  f("sortingOrder", &Renderer::sortingOrder).Optional();
  f("color", &Renderer::color).Optional();
  f("material", &Renderer::material).Optional();
  f("properties", &Renderer::properties).Optional();
  f("maskInteraction", &Renderer::maskInteraction).Optional();
}

// Resolved from the name at each call, so a changed sortingLayerName counts at once.
int Renderer::sortingLayerValue() const { return SortingLayer::ValueOf(sortingLayerName); }

Color Renderer::GetColor(const std::string& name, Color fallback) const {
  // Asks whether the name is set at all, so a set value wins even if it equals the fallback.
  if (properties.HasColor(name)) return properties.GetColor(name);
  return material ? material->GetColor(name, fallback) : fallback;
}

float Renderer::GetFloat(const std::string& name, float fallback) const {
  if (properties.HasFloat(name)) return properties.GetFloat(name);
  return material ? material->GetFloat(name, fallback) : fallback;
}

}  // namespace engine
