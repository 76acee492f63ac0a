#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/core/routine.h"

namespace Engine {

/// Hands `apply` a value that travels from `from` to exactly `to` over that much scaled time, once a frame.
/// Start it as a routine, or await it to go on when it is done.
Routine Tween(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::Out);

/// Slides a transform's local x from where it is. A transform that is destroyed on the way is left alone.
Routine TweenLocalX(Handle<Transform> transform, float to, float seconds, Ease ease = Ease::Out);

}  // namespace Engine
