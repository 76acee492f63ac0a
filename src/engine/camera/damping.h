#pragma once

#include <cmath>

namespace Engine {

/// The share of a gap to close in this step, so that all but a hundredth of it is gone after `dampingSeconds`.
inline float DampingFactor(float dampingSeconds, float stepSeconds) {
    constexpr float Remainder = 0.01f;
    return dampingSeconds > 0.0f ? 1.0f - std::pow(Remainder, stepSeconds / dampingSeconds) : 1.0f;
}

}  // namespace Engine
