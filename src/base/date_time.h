#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/culture.h"
#include "base/enum_names.h"

namespace Base {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A length of time in ticks of 100 ns. A result that does not fit, or NaN, throws ArgumentOutOfRangeError.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr std::int64_t GetTicks() const { return ticks; }

    /// The components, each with the sign of the whole: 90 minutes have 1 hour and 30 minutes.
    int GetDays() const { return static_cast<int>(ticks / TicksPerDay); }
    int GetHours() const { return static_cast<int>(ticks % TicksPerDay / TicksPerHour); }
    int GetMinutes() const { return static_cast<int>(ticks % TicksPerHour / TicksPerMinute); }
    int GetSeconds() const { return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond); }
    int GetMilliseconds() const { return static_cast<int>(ticks % TicksPerSecond / TicksPerMillisecond); }

    double GetTotalSeconds() const { return ToUnits(TicksPerSecond); }

    /// Runs of d, h, m, s and f write the components, without a sign; other characters, 'quoted text' and \escapes
    /// are kept. The empty pattern gives [-][d.]hh:mm:ss[.fffffff].
    std::string Format(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
    double ToUnits(std::int64_t ticksPerUnit) const;

    std::int64_t ticks = 0;
};

/// A calendar date and time, in ticks of 100 ns since 0001-01-01. It has no time zone: local time is UTC plus the
/// zone's offset. A result outside the years 1 to 9999 throws ArgumentOutOfRangeError.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// 1970-01-01 00:00.
    static DateTime Epoch();
    static DateTime FromEpochSeconds(double seconds) { return Epoch().AddSeconds(seconds); }
    /// None for ticks outside the calendar, as from a damaged save.
    static std::optional<DateTime> TryFromTicks(std::int64_t ticks);
    /// Reads yyyy-MM-dd, optionally followed by "T" or a space and HH:mm[:ss[.f]][Z|+hh:mm]. A time with an offset
    /// comes back as UTC. None for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t GetTicks() const { return ticks; }
    double ToEpochSeconds() const { return (*this - Epoch()).GetTotalSeconds(); }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const { return GetTimeOfDay().GetHours(); }
    int GetMinute() const { return GetTimeOfDay().GetMinutes(); }
    int GetSecond() const { return GetTimeOfDay().GetSeconds(); }
    DayOfWeek GetDayOfWeek() const;
    /// The midnight that begins this day.
    DateTime GetDate() const { return *this - GetTimeOfDay(); }
    TimeSpan GetTimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// 29 February becomes the 28th in a year that lacks it.
    DateTime AddYears(int years) const;

    /// One letter picks a pattern of the culture: d and D are the short and long date, t and T the short and long
    /// time, g and G the short date with either, f and F the long date with either; s and o are ISO 8601. The empty
    /// pattern is G. In longer patterns runs of y, M, d, H, h, m, s, f and t are fields ("yyyy_MM_dd"); other
    /// characters, 'quoted text' and \escapes are kept. Throws FormatError on a malformed pattern.
    std::string Format(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).GetTicks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

}  // namespace Base
