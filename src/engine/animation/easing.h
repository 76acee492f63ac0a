#pragma once

#include "base/enum_names.h"

namespace Engine {

/// How a value travels from one key to the next. `In` starts slowly, `Out` ends slowly, and `Back` overshoots.
enum class Ease {
    Linear,
    /// Holds the old value, then jumps.
    Step,
    In,
    Out,
    InOut,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// Keeps its speed through the keys of a track. On its own it is linear.
    Smooth,
};
DESCRIBE_ENUM(Ease, Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Smooth)

/// Exactly 0 up to a `progress` of 0, and exactly 1 from 1 on.
float ApplyEase(Ease ease, float progress);

}  // namespace Engine
