/*
 * Names a shot's fields for the engine's field list: the template, launch point, range and speed
 * are entered plainly, while the name, extra points, path and explosion settings are optional.
 */
#include "game/units/Bullet.h"

void Bullet::Fields(engine::FieldList<Bullet>& f) {
  f("bulletName", &Bullet::bulletName).Optional();
  f("bullet", &Bullet::bullet);
  f("launchPoint", &Bullet::launchPoint);
  f("targetPoint", &Bullet::targetPoint).Optional();
  f("gridPoint", &Bullet::gridPoint).Optional();
  f("flyDis", &Bullet::flyDis);
  f("speed", &Bullet::speed);
  f("isAppoint", &Bullet::isAppoint).Optional();
  f("isTrace", &Bullet::isTrace).Optional();
  f("isParabola", &Bullet::isParabola).Optional();
  f("isBoom", &Bullet::isBoom).Optional();
  f("boomDis", &Bullet::boomDis).Optional();
  f("isBoomCrossRow", &Bullet::isBoomCrossRow).Optional();
}
