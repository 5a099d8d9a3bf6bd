#pragma once
/// A shot's description (`Bullet`), authored on the firing character and shared with every
/// projectile fired from it: which template flies, from where, how far and fast, along which
/// path, and whether it explodes.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Types.h"

struct Bullet {
  LH_RECORD(Bullet)
  std::string bulletName;                     ///< no rule reads it
  std::shared_ptr<engine::Template> bullet;   ///< the projectile template (carries BulletCo)
  engine::Ref<engine::GameObject> launchPoint;  ///< the muzzle: start position and rotation
  /// Appointed-direction shots: a point on the shooter that gives the direction.
  engine::Ref<engine::GameObject> targetPoint;
  /// Optional: a point whose cell gives the projectile's row (else the shooter's first cell).
  engine::Ref<engine::GameObject> gridPoint;
  float flyDis = 0;  ///< travel of a straight or appointed shot, world units
  float speed = 0;   ///< straight: world units a second; arcs: the arc's pace
  bool isAppoint = false;   ///< fly from the launch point toward targetPoint
  bool isTrace = false;     ///< the projectile's frame step does nothing
  bool isParabola = false;  ///< fly in an arc onto the target
  bool isBoom = false;      ///< explode where the flight ends instead of hitting one unit
  float boomDis = 0;        ///< explosion radius, world units
  bool isBoomCrossRow = false;  ///< authored; no rule reads it

  static void Fields(engine::FieldList<Bullet>& f);
};
