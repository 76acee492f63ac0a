/*
 * Describes the real computer as a Machine, and provides a Machine's parts as services. The
 * application facts, device and screen are copied into new objects, while the clock and
 * preferences stay shared with the Machine.
 */
#include "engine/core/machine/machine.h"

#include <random>

#include "base/random.h"
#include "engine/core/machine/input.h"
#include "engine/core/machine/logger.h"
#include "engine/core/machine/thread_pool.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// The jobs wait on the disk and the network, not on the processor.
constexpr int WorkerThreads = 4;

/// Moves a manual clock on by the real length of each frame.
class ClockWinder final : public System {
public:
    ClockWinder() : System({Phase::Input}) {}

    void Step(Phase) override {
        const double now = Time::GetUnscaledTime();
        // Only the difference is added: a step from 2.0 to 2.5 moves the clock on by 0.5.
        Service<ManualClock>().Advance(now - woundUntil);
        woundUntil = now;
    }

private:
    double woundUntil = Time::GetUnscaledTime();
};

}  // namespace

Machine Machine::Detect() {
    std::random_device entropy;
    // Each call gives 32 bits; the first fills the upper half of the seed and the second the
    // lower.
    return {.device = Device::Detect(),
            .clock = std::make_shared<SystemClock>(),
            .seed = std::uint64_t{entropy()} << 32 | entropy(),
            .workerThreads = WorkerThreads};
}

void ProvideMachine(const Machine& machine) {
    Provide(std::make_shared<Application>(machine.application));
    Provide(std::make_shared<Device>(machine.device));
    Provide(std::make_shared<Screen>(machine.screen));
    Provide(machine.preferences);
    Provide(std::make_shared<Base::Random>(machine.seed));
    Shared<Logger>();
    Shared<Input>();

    Provide(machine.clock);
    // The clock is provided under its own type as well, because ClockWinder asks for a ManualClock
    // when it steps.
    if (const auto manual = std::dynamic_pointer_cast<ManualClock>(machine.clock)) {
        Provide(manual);
        Shared<ClockWinder>();
    }
    Provide(std::make_shared<ThreadPool>(machine.workerThreads));
}

}  // namespace Engine
