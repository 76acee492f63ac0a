/*
 * Caps the engine's unscaled frame time: a 0.5 s hitch yields about 0.067 s, while a 0.016 s frame
 * is unchanged.
 */
#include "framework/utilities/time/time_helper.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Quorbit::Helper::TimeHelper {

float GetCappedUnscaledDeltaTime() {
    return std::min(Engine::Time::GetUnscaledDeltaTime(), maximumDeltaTime);
}

}  // namespace Quorbit::Helper::TimeHelper
