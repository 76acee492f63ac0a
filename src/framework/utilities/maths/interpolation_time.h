#pragma once

#include <concepts>

namespace Quorbit::Maths {

/// Where a time lies between two others: 0 at the start, 1 at the end, and outside that range beyond them.
template <class T>
concept INormalisedTime = requires(const T time) {
    { time.GetNormalisedValue() } -> std::convertible_to<float>;
};

/// A time that interpolators can work with: seconds, frames, network ticks. Game code supplies it.
template <class T>
concept IInterpolationTime = std::totally_ordered<T> && std::semiregular<T> &&
    requires(const T start, T end, T current) {
    { start.CreateNormalisedTime(end, current) } -> INormalisedTime;
};

class ConstantNormalisedTime {
public:
    explicit ConstantNormalisedTime(float value) : normalisedValue(value) {}

    float GetNormalisedValue() const { return normalisedValue; }
    void SetNormalisedValue(float value) { normalisedValue = value; }

private:
    float normalisedValue;
};

}  // namespace Quorbit::Maths
