#pragma once
/// Easing curves: how a tween's progress (0..1 of its duration) maps to the fraction of the way
/// from its start value to its end value. "In" curves start slowly, "Out" curves end slowly,
/// "InOut" curves do both. Back overshoots a little, Elastic springs around the end, Bounce
/// bounces. Every curve gives exactly 0 at progress 0 and exactly 1 at progress 1.
#include "engine/Enum.h"
#include "engine/Types.h"

namespace engine {

LH_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
        OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
        OutBounce, InOutBounce)

/// The eased fraction at progress `t` (clamped to [0, 1]).
float EaseValue(Ease e, float t);

}  // namespace engine
