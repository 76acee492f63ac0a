#pragma once

namespace Engine {
class Clock;
}

/// A clock that the player cannot set: the seconds since the device booted, sleep included, in whole milliseconds.
namespace Quorbit::SteadyTime {

double GetNow();
/// For other threads, which cannot look the clock up.
double GetNow(const Engine::Clock& clock);

}  // namespace Quorbit::SteadyTime
