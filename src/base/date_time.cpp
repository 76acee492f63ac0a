#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/errors.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t ToTicks(chrono::sys_days day) {
    return (day - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t EndTicks = ToTicks(chrono::year(LastYear + 1) / 1 / 1);

chrono::sys_days ToDay(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

chrono::year_month_day ToCalendar(std::int64_t ticks) {
    return ToDay(ticks);
}

bool IsWithin(std::int64_t value, std::int64_t first, std::int64_t last) {
    return value >= first && value <= last;
}

int CountDaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

[[noreturn]] void FailOnLength() {
    throw ArgumentOutOfRangeError("The length of time is out of range");
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Whole units are converted apart from the fraction, since a double cannot hold today's date to the tick.
    const double whole = std::trunc(count);
    if (!(std::abs(whole) < static_cast<double>(INT64_MAX / ticksPerUnit))) FailOnLength();
    const std::int64_t fraction = std::llround((count - whole) * static_cast<double>(ticksPerUnit));
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit + fraction);
}

double TimeSpan::ToUnits(std::int64_t ticksPerUnit) const {
    const std::int64_t whole = ticks / ticksPerUnit;
    return static_cast<double>(whole) + static_cast<double>(ticks % ticksPerUnit) / static_cast<double>(ticksPerUnit);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) FailOnLength();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) FailOnLength();
    return difference;
}

DateTime::DateTime(std::int64_t ticks) : ticks(ticks) {
    if (!IsWithin(ticks, 0, EndTicks - 1)) throw ArgumentOutOfRangeError("The date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsWithin(year, 1, LastYear) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, CountDaysInMonth(year, month))) {
        throw ArgumentOutOfRangeError("There is no date {}-{:02}-{:02}", year, month, day);
    }
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        throw ArgumentOutOfRangeError("There is no time {:02}:{:02}:{:02}", hour, minute, second);
    }
    ticks = ToTicks(chrono::year(year) / month / day) + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Epoch() {
    return DateTime(ToTicks(chrono::sys_days()));
}

std::optional<DateTime> DateTime::TryFromTicks(std::int64_t ticks) {
    if (!IsWithin(ticks, 0, EndTicks - 1)) return std::nullopt;
    return DateTime(ticks);
}

int DateTime::GetYear() const {
    return static_cast<int>(ToCalendar(ticks).year());
}
int DateTime::GetMonth() const {
    return static_cast<int>(static_cast<unsigned>(ToCalendar(ticks).month()));
}
int DateTime::GetDay() const {
    return static_cast<int>(static_cast<unsigned>(ToCalendar(ticks).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>(chrono::weekday(ToDay(ticks)).c_encoding());
}

DateTime DateTime::AddYears(int years) const {
    const int year = GetYear() + std::clamp(years, -LastYear, LastYear);
    return DateTime(year, GetMonth(), std::min(GetDay(), CountDaysInMonth(year, GetMonth()))) + GetTimeOfDay();
}

}  // namespace Base
