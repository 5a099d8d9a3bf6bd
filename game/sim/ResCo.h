#pragma once
/// A resource pickup: flies along an arc from where it was produced to its end point, then adds
/// its amount to the stock and goes back to the object pool.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/frame/records/SimResConf.h"

class ResCo : public engine::Component {
  LH_COMPONENT(ResCo)
 public:
  engine::Vec3 startPos;  ///< world
  engine::Vec3 endPos;    ///< world
  std::shared_ptr<SimRes> simRes;  ///< what it carries (held, not copied)
  engine::Ref<engine::GameObject> imageGo;  ///< child with the sprite renderer showing the icon

  /// Seconds a flight takes.
  static constexpr float kFlyTime = 0.8f;
  /// Height of the arc's control point above the start, world units.
  static constexpr float kArcHeight = 4.f;

  static void Fields(engine::FieldList<ResCo>& f);
  static void Methods(engine::MethodList<ResCo>& m);

  /// Shows the icon and starts the flight; the spawner has set the three fields.
  void Init();
  /// A token for this pickup at its screen position.
  void GenUIGo();

 private:
  engine::Routine ParabolaFly();
  void OnFinished();
};
