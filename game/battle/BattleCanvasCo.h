#pragma once
/// The battle canvas's link to the scene's canvas: the victory and defeat panels live in the
/// battle template, whose controls can only name objects inside it, so their buttons call this
/// component, which passes the call on to `CanvasUI::Instance`.
#include <string>

#include "engine/Component.h"

class BattleCanvasCo : public engine::Component {
  LH_COMPONENT(BattleCanvasCo)
 public:
  /// Changes to `sceneName` through the scene's canvas (nothing when there is none).
  void GoScene(std::string sceneName);
  /// Reloads the current scene through the scene's canvas (nothing when there is none).
  void RestartGame();

  static void Methods(engine::MethodList<BattleCanvasCo>& m);
};
