#pragma once

#include <cstddef>
#include <vector>

namespace Game {

/// The mean of the last `period` values.
class MovingAverage {
public:
    /// The window starts full of `initialValue`. Throws ArgumentOutOfRangeError unless the period is positive.
    explicit MovingAverage(int period, double initialValue = 0);

    /// Answers the new average.
    double AddValue(double value);

private:
    std::vector<double> values;
    std::size_t oldest = 0;
};

}  // namespace Game
