#pragma once
/// A picture for UI or world display: a PNG file in the content, a simple shape drawn in a
/// colour, or a skeleton's body in one of its skins. JSON form: {"type": "Sprite",
/// "file": "Art/zombie.png", "shape": "rect", "color": [1,1,1,1], "size": [w, h] (world units at
/// scale 1), "pivot": [0.5, 0.5], "rotation": 0, "corner": 0, "outline": [0,0,0,1], "outlineWidth": 0.08,
/// "skeleton": "Role/FightRole/Prefab/LowSlime/skeleton", "skin": "s1"}. A bare PNG file is a Sprite with its file
/// set and the default size.
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace engine {

class SkeletonData;  // its slots name sprites: only a pointer here

class Sprite : public Asset {
  LH_ASSET(Sprite)
 public:
  std::string file;            ///< content-relative PNG file; empty for a shape
  /// rect, circle, ellipse, triangle, diamond, roundrect, dome, capsule, star, hexagon,
  /// halfcircle, teardrop, heart
  std::string shape = "rect";
  Color color;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;              ///< degrees, counter-clockwise about the pivot
  /// A roundrect's corner radius in the drawn picture's own units, held to half the shorter
  /// side; 0: a fifth of the shorter side.
  float corner = 0;
  Color outline{0, 0, 0, 0};       ///< colour of a band around the picture; alpha 0: none
  float outlineWidth = 0.08f;      ///< the band's width, a fraction of the drawn shorter side
  /// When set, the picture is this skeleton's body (slot setup colours, attachments of `skin`)
  /// fitted into the size's box keeping its proportions.
  std::shared_ptr<SkeletonData> skeleton;
  std::string skin;                ///< empty: the skeleton's default skin
  /// The largest picture side in pixels; larger ones are content errors (the renderer's geometry
  /// fails on them).
  static constexpr int kMaxPictureSide = 4096;
  static void Fields(FieldList<Sprite>& f);
};

}  // namespace engine
