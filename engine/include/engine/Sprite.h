#pragma once
/// A picture for UI or world display: a PNG file in the content, or a simple shape drawn in a
/// colour. JSON form: {"type": "Sprite", "file": "Art/zombie.png", "shape": "rect", "color": [1,1,1,1],
/// "size": [w, h] (world units at scale 1), "pivot": [0.5, 0.5]}. A bare PNG file is a Sprite
/// with its file set and the default size.
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace engine {

class Sprite : public Asset {
  LH_ASSET(Sprite)
 public:
  std::string file;            ///< content-relative PNG file; empty for a shape
  std::string shape = "rect";  ///< rect, circle, ellipse, triangle, diamond, roundrect
  Color color;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  static void Fields(FieldList<Sprite>& f);
};

}  // namespace engine
