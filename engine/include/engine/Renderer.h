#pragma once
/// What every drawn thing shares: where it sorts, its tint, its material and the per-renderer
/// material properties laid over it, and how sprite masks act on it. The model is data only;
/// backends draw it (see DrawList for the order).
///
/// Draw order: by sorting layer (the position of `sortingLayerName` in the project's sorting
/// layers), then `sortingOrder`, lower first (further back); then the object further from the
/// camera (larger z) first; then scene order.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Material.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/Math.h"

namespace engine {

/// How sprite masks act on a renderer.
LH_ENUM(MaskInteraction, None, VisibleInside, VisibleOutside)

/// A place in the draw order: sorting layer value, then order.
struct SortingKey {
  int layer = 0;
  int order = 0;
  constexpr auto operator<=>(const SortingKey&) const = default;
};

class Renderer : public Component {
  LH_COMPONENT(Renderer)
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  /// Tint multiplied into whatever the renderer draws.
  Color color;
  /// Shared; none draws with the backend's plain unlit look.
  std::shared_ptr<Material> material;
  /// This renderer's own property values, laid over the material's.
  MaterialPropertyBlock properties;
  /// None: masks do not act on it; VisibleInside: drawn only inside the masks whose range holds
  /// it; VisibleOutside: drawn only outside them.
  MaskInteraction maskInteraction = MaskInteraction::None;

  static void Fields(FieldList<Renderer>& f);

  /// The sorting layer's position in draw order (0, "Default", when the project has no such layer).
  int sortingLayerValue() const;
  SortingKey sortingKey() const { return {sortingLayerValue(), sortingOrder}; }

  /// Replaces this renderer's property values with a copy of `block`.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
  /// Copies this renderer's property values into `out`.
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = properties; }
  /// The value the renderer draws with: its own property, else the material's, else `fallback`.
  Color GetColor(const std::string& name, Color fallback = {}) const;
  float GetFloat(const std::string& name, float fallback = 0) const;

  /// Enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

 protected:
  Renderer() = default;
};

}  // namespace engine
