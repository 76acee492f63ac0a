#pragma once

#include <functional>

#include "framework/utilities/values/min_max.h"

namespace Game {

/// Calls back again and again, each time after a new random interval.
class Timer {
public:
    Timer(MinMaxFloat intervalLimits, std::function<void()> onTimeOut);

    void SetNewRandomTimeOut();
    /// Calls back once at most: time past the interval's end is dropped.
    void UpdateTimer(float delta);

    std::function<void()> callback;
    MinMaxFloat limits;

private:
    float timeout = 0;
    float timer = 0;
};

}  // namespace Game
