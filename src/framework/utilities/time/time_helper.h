#pragma once

namespace Quorbit::Helper::TimeHelper {

inline constexpr float maximumDeltaTime = 1.0f / 15;

/// The unscaled frame time, limited so that a hitch cannot skip an animation.
float GetCappedUnscaledDeltaTime();

}  // namespace Quorbit::Helper::TimeHelper
