#pragma once
/// A resource token: a UI icon that flies to the resource bar and adds its amount to the stock
/// when its flight ends.
#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "game/frame/records/SimResConf.h"

class ResUICo : public engine::Component {
  LH_COMPONENT(ResUICo)
 public:
  std::shared_ptr<SimRes> simRes;
  engine::Ref<engine::Image> imageGo;

  static void Fields(engine::FieldList<ResUICo>& f);

  /// Shows the icon, makes the token opaque and starts the flight.
  void Init();
  /// Grows, moves to the bar's slot of its type, fades; then `AddRes` and back to the pool.
  void FlyTo();
  /// Raises the stock by the carried amount.
  void AddRes();
};
