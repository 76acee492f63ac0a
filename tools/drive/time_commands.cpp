#include "base/date_time.h"
#include "base/errors.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Drive {
namespace {

void Wait(Driver& driver, Call& call) {
    driver.StepSeconds(call.GetSeconds(0));
}

/// Steps until the splash has gone, or start-up has stopped at the boot-error panel.
void Ready(Driver& driver, Call&) {
    constexpr double Limit = 30;
    const auto isOver = [] {
        const auto initialiser = Driver::FindInitialiser();
        return initialiser && (initialiser->IsReady() || initialiser->IsHalted());
    };
    if (!driver.StepUntil(isOver, Limit)) {
        throw Base::InvalidOperationError("The splash has not gone after {} s", Limit);
    }
    if (Driver::FindInitialiser()->IsHalted()) throw Base::InvalidOperationError("Start-up has halted");
}

void Pause(Driver& driver, Call&) {
    driver.GetGame().SetPaused(true);
}

void Resume(Driver& driver, Call&) {
    driver.GetGame().SetPaused(false);
}

/// As with --epoch, every date that the game makes from the clock must lie in the calendar.
void CheckInCalendar(double unixTime) {
    if (unixTime > Base::DateTime(9999, 12, 31, 23, 59, 59).ToEpochSeconds()) {
        throw Base::ArgumentOutOfRangeError("That would take the clock past the end of the calendar");
    }
    if (unixTime < Base::DateTime(1, 1, 1).ToEpochSeconds()) {
        throw Base::ArgumentOutOfRangeError("That would take the clock before the start of the calendar");
    }
}

void Away(Driver& driver, Call& call) {
    const double seconds = call.GetSeconds(0);
    CheckInCalendar(Engine::Service<Engine::ManualClock>().GetUnixTime() + seconds);
    Pause(driver, call);
    Engine::Service<Engine::ManualClock>().Advance(seconds);
    Resume(driver, call);
}

/// The player sets the wall clock, either way, while the game runs. The time since boot goes on as it was.
void SetClock(Driver&, Call& call) {
    Engine::ManualClock& clock = Engine::Service<Engine::ManualClock>();
    const double unixTime = clock.GetUnixTime() + call.GetNumber(0);
    CheckInCalendar(unixTime);
    clock.SetUnixTime(unixTime);
}

}  // namespace

void AddTimeCommands(Commands& commands) {
    commands.push_back({"ready", Ready});
    commands.push_back({"wait SECONDS", Wait});
    commands.push_back({"pause", Pause});
    commands.push_back({"resume", Resume});
    commands.push_back({"away SECONDS", Away});
    commands.push_back({"clock SECONDS", SetClock});
}

}  // namespace Drive
