#include "framework/utilities/values/moving_average.h"

#include <numeric>

#include "base/errors.h"

namespace Game {

MovingAverage::MovingAverage(int period, double initialValue) {
    if (period <= 0) throw Base::ArgumentOutOfRangeError("A moving average needs a positive period, not {}", period);
    values.assign(period, initialValue);
}

double MovingAverage::AddValue(double value) {
    values[oldest] = value;
    oldest = (oldest + 1) % values.size();
    // Summed afresh: a running total would keep the rounding error of a huge value long after it has left the window.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace Game
