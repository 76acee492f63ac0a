#include "base/curve.h"

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float duration = to.time - from.time;
    const float t = (time - from.time) / duration;
    const float rest = 1.0f - t;
    const float eased = (to.value - from.value) * t * t * (3.0f - 2.0f * t);
    return from.value + eased + duration * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

void Curve::AddKey(Keyframe key) {
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Interpolate(*std::prev(next), *next, time);
}

}  // namespace Base
