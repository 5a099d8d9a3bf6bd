#pragma once
/// `冲浪莉莉`, the surfing lily: no behaviour of its own. What it does in battle, a platform on
/// water that a partner stands on, comes from its configuration and the shared unit rules.
#include "game/units/RoleCo.h"

class 冲浪莉莉 : public RoleCo {
  LH_COMPONENT(冲浪莉莉, RoleCo)
};
