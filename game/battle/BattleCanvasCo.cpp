/*
 * Passes each call to the CanvasUI current at that moment; without one the check fails and nothing
 * is called.
 */
#include "game/battle/BattleCanvasCo.h"

#include <utility>

#include "game/frame/scene/CanvasUI.h"

void BattleCanvasCo::GoScene(std::string sceneName) {
  if (CanvasUI* canvas = CanvasUI::Instance.get(); LH_CHECK(canvas, "no CanvasUI")) canvas->GoScene(std::move(sceneName));
}

void BattleCanvasCo::RestartGame() {
  if (CanvasUI* canvas = CanvasUI::Instance.get(); LH_CHECK(canvas, "no CanvasUI")) canvas->RestartGame();
}

// Makes both methods callable by name, as MethodCall looks them up.
void BattleCanvasCo::Methods(engine::MethodList<BattleCanvasCo>& m) {
  m("GoScene", &BattleCanvasCo::GoScene);
  m("RestartGame", &BattleCanvasCo::RestartGame);
}

LH_REGISTER_COMPONENT(BattleCanvasCo);
