#pragma once
/// The canvas services of the battle screen; being a CanvasUI it registers as CanvasUI::Instance.
#include "game/frame/scene/CanvasUI.h"

class CanvasFightUI : public CanvasUI {
  LH_COMPONENT(CanvasFightUI, CanvasUI)
};
