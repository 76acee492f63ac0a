#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/machine/application.h"
#include "engine/core/machine/clock.h"
#include "engine/core/machine/device.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/machine/screen.h"

namespace Engine {

/// Everything outside that a run depends on. The defaults are deterministic: the same input then gives the same run.
struct Machine {
    Application::Facts application;
    Device device;
    Screen screen;
    /// A ManualClock moves on with the frames.
    std::shared_ptr<Clock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();
    std::uint64_t seed = 1;
    /// With none, jobs run in order at the start of the next frame.
    int workerThreads = 0;

    /// This computer, with its clocks, worker threads and a fresh seed.
    static Machine Detect();
};

/// Gives the current run its Application, Device, Screen, Clock (and ManualClock, if it is one), Preferences,
/// Base::Random, Logger, Input and ThreadPool.
void ProvideMachine(const Machine& machine);

}  // namespace Engine
