/*
 * Registers a component that inherits its whole behaviour from its base.
 */
#include "game/frame/scene/CanvasFightUI.h"

LH_REGISTER_COMPONENT(CanvasFightUI);
