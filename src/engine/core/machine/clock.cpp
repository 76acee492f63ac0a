#include "engine/core/machine/clock.h"

#include <ctime>

namespace Engine {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

Base::DateTime Clock::ToLocal(Base::DateTime utc) const {
    return utc.AddSeconds(GetUtcOffset(utc.ToEpochSeconds()));
}

Base::DateTime Clock::ToUtc(Base::DateTime local) const {
    // The offset depends on the answer. A first guess is only wrong within hours of a change of the clocks.
    const double seconds = local.ToEpochSeconds();
    return local.AddSeconds(-GetUtcOffset(seconds - GetUtcOffset(seconds)));
}

double SystemClock::GetUnixTime() const {
    return ReadClock(CLOCK_REALTIME);
}

int SystemClock::GetUtcOffset(double unixTime) const {
    constexpr double Limit = 1e12;
    if (!(unixTime > -Limit && unixTime < Limit)) return 0;

    tzset();  // The zone may have been changed while the game runs.
    const auto moment = static_cast<std::time_t>(unixTime);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::GetUptime() const {
    return ReadClock(CLOCK_BOOTTIME);
}

}  // namespace Engine
