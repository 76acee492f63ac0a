#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/errors.h"
#include "base/maths.h"

namespace Base {

/// A small random source (SplitMix64) whose sequence depends on the seed alone, which the standard library's
/// distributions do not promise. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }
    std::uint64_t NextBits();

    /// From `min` towards `max`, which is excluded. `min` when the two are equal.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    double Range(double min, double max);
    /// In [0, 1].
    float Value();

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One of the items. Raises ArgumentOutOfRangeError when there are none.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        if (std::empty(items)) throw ArgumentOutOfRangeError("There is nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::iter_swap(std::begin(items) + last, std::begin(items) + Range(0, last + 1));
        }
    }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state;
};

}  // namespace Base
