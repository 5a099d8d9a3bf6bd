#pragma once
/// A UI picture: a sprite (or a plain rectangle of its colour when there is none), optionally
/// filled only in part: horizontally, vertically or radially (a clock hand sweeping 360 degrees).
#include <memory>
#include <vector>

#include "engine/Enum.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace engine {

LH_ENUM(ImageType, Simple, Filled)

LH_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
  LH_COMPONENT(Image, Graphic)
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// 0..1; values outside are drawn as 0 or 1.
  float fillAmount = 1;
  /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  /// Radial360: the sweep runs clockwise from the origin.
  bool fillClockwise = true;
  bool preserveAspect = false;

  static void Fields(FieldList<Image>& f);

  /// The visible part of rectangle `r` as a convex-or-fan polygon, counter-clockwise: `r` itself
  /// for a simple image, the filled part for a filled one (empty when nothing is filled).
  std::vector<Vec2> FillPolygon(const Rect& r) const;
};

}  // namespace engine
