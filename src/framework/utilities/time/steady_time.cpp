/*
 * Rounds the engine clock's uptime to whole milliseconds, still expressed in seconds.
 */
#include "framework/utilities/time/steady_time.h"

#include <cmath>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"

namespace Quorbit::SteadyTime {

double GetNow() {
    return GetNow(Engine::Service<Engine::Clock>());
}

double GetNow(const Engine::Clock& clock) {
    constexpr double MillisecondsPerSecond = 1000;
    // For example, 12.34567 becomes 12345.67, rounds to 12346 and returns 12.346.
    return std::round(clock.GetUptime() * MillisecondsPerSecond) / MillisecondsPerSecond;
}

}  // namespace Quorbit::SteadyTime
