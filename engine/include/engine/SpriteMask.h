#pragma once
/// A sprite mask: the area of its sprite (at the object's position and scale) inside which
/// renderers with mask interaction VisibleInside are drawn and outside which VisibleOutside ones
/// are. It acts on the renderers whose sorting place lies in its range: after the back place and
/// up to and including the front place (SortingKey order). Without a custom range it acts on
/// every renderer.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteMask : public Component {
  LH_COMPONENT(SpriteMask)
 public:
  std::shared_ptr<Sprite> sprite;
  /// Mask area size in local units; (0, 0) uses the sprite's size (or 1 × 1 without one).
  Vec2 size{0, 0};
  bool isCustomRangeActive = true;
  std::string frontSortingLayerName = "Default";
  int frontSortingOrder = 0;
  std::string backSortingLayerName = "Default";
  int backSortingOrder = 0;

  static void Fields(FieldList<SpriteMask>& f);

  SortingKey frontKey() const;
  SortingKey backKey() const;
  /// Whether this mask acts on `r` now (mask active, `r` masked, and in range).
  bool Affects(const Renderer& r) const;
  /// Mask area size at scale 1.
  Vec2 AreaSize() const;
  /// Whether a world point lies inside the mask's area (its sprite's rectangle or ellipse).
  bool Contains(Vec2 world) const;
};

}  // namespace engine
