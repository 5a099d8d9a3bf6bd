#pragma once
/// An orthographic camera looking along +z, unrotated. It shows a box `orthographicSize` world
/// units above and below its position and `orthographicSize × aspect` to either side, where the
/// aspect comes from the screen (engine::Screen). Screen points are pixels with the origin at the
/// bottom left; viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
/// The z of a screen or viewport point is the distance in front of the camera.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"

namespace engine {

class Camera : public Component {
  LH_COMPONENT(Camera)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  /// Half of the visible height, world units.
  float orthographicSize = 5;
  /// What the backend clears to before drawing.
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  static void Fields(FieldList<Camera>& f);

  /// The first enabled camera on an active object tagged "MainCamera" in the current world, in
  /// scene order; null when there is none.
  static Camera* main();

  /// Screen width over height (1 when the screen has no height).
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  /// The ray from the camera's plane through a screen point, along +z (see Physics2D).
  Ray ScreenPointToRay(Vec2 screen) const;
};

}  // namespace engine
