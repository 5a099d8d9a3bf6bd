#pragma once
/// The home screen's start control: continues at the scene after the last level played.
#include "engine/Component.h"

class homeSrc : public engine::Component {
  LH_COMPONENT(homeSrc)
 public:
  /// Loads the scene named by the preferences value "Level" (0 when absent) plus 1, in decimal.
  void 开始游戏();

  static void Fields(engine::FieldList<homeSrc>& f);
  static void Methods(engine::MethodList<homeSrc>& m);
};
