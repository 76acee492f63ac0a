/*
 * Compares, steps, eases and wraps floats; the angle functions all build on DeltaAngle, which
 * itself relies on Repeat.
 */
#include "base/numbers.h"

#include <algorithm>

namespace Base {

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    // The floor of 8 smallest floats lets two zeros pass the strict comparison.
    const float tolerance = RelativeTolerance * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8.0f * SmallestFloat);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float Repeat(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor makes negatives wrap upwards: -30 in 360 gives 330. Rounding can land on `length`
    // itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; the other way, 340 becomes -20.
    const float turn = Repeat(target - current, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    if (std::abs(turn) <= maxDelta) return target;
    // Not wrapped: 350 towards 10 by 15 gives 365.
    return current + Sign(turn) * maxDelta;
}

}  // namespace Base
