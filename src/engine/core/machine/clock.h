#pragma once

#include "base/date_time.h"

namespace Engine {

/// The machine's clocks, as opposed to the frame's. A service.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in seconds since 1970-01-01 UTC. The player can set it, so it may jump either way.
    virtual double GetUnixTime() const = 0;
    /// The seconds by which local time is ahead of UTC at the given moment.
    virtual int GetUtcOffset(double unixTime) const = 0;
    /// Seconds since the machine booted, sleep included; comparable across runs.
    virtual double GetUptime() const = 0;

    Base::DateTime GetUtcNow() const { return Base::DateTime::FromEpochSeconds(GetUnixTime()); }
    Base::DateTime GetLocalNow() const { return ToLocal(GetUtcNow()); }
    Base::DateTime ToLocal(Base::DateTime utc) const;
    Base::DateTime ToUtc(Base::DateTime local) const;
};

class SystemClock final : public Clock {
public:
    double GetUnixTime() const override;
    int GetUtcOffset(double unixTime) const override;
    double GetUptime() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    static constexpr double DefaultUnixTime = 1'700'000'000;
    static constexpr double DefaultUptime = 1000;

    double GetUnixTime() const override { return unixTime + elapsed; }
    int GetUtcOffset(double) const override { return utcOffset; }
    double GetUptime() const override { return uptime + elapsed; }

    void SetUnixTime(double seconds) { unixTime = seconds - elapsed; }
    void SetUtcOffset(int seconds) { utcOffset = seconds; }
    void SetUptime(double seconds) { uptime = seconds - elapsed; }
    /// Moves the wall clock and the uptime on together.
    void Advance(double seconds) { elapsed += seconds; }

private:
    double unixTime = DefaultUnixTime;
    double uptime = DefaultUptime;
    /// Summed apart from the large wall time, where frame-sized steps would be rounded.
    double elapsed = 0;
    int utcOffset = 0;
};

}  // namespace Engine
