#pragma once

#include <vector>

namespace Base {

/// A point on a Curve. Tangents are slopes; an infinite one makes its segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time: cubic Hermite segments between keys, level before the first key and after the last.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<Keyframe>& GetKeys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key; 0 without keys.
    float GetEndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    void AddKey(Keyframe key);

    /// 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Base
