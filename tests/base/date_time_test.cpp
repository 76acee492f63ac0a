/*
 * Exercises moments held as 100-nanosecond ticks since the start of year 1, and spans held in the
 * same unit. The tests build a moment from seconds, calendar fields or text, then read it back
 * through getters and patterns. Numbers outside the calendar throw, while text that is no date
 * gives an empty result.
 */
#include "base/date_time.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/errors.h"

namespace Base {
namespace {

TEST(DateTime, ConvertsBetweenTicksEpochSecondsAndTheCalendar) {
    EXPECT_EQ(DateTime::Epoch().GetTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().Format("s"), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromEpochSeconds(-1).GetDate(), DateTime(1969, 12, 31));

    // A quarter of a second is exact in binary, so the doubles can be compared for equality.
    const DateTime moment = DateTime::FromEpochSeconds(1'709'210'096.25);
    EXPECT_EQ(moment.Format("o"), "2024-02-29T12:34:56.2500000");
    EXPECT_EQ(moment.ToEpochSeconds(), 1'709'210'096.25);
    EXPECT_EQ(moment.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(moment.AddDays(2.5).GetDayOfWeek(), DayOfWeek::Sunday);
    // 2025 has no 29 February, so the day is cut back to 28 and does not run into March.
    EXPECT_EQ(moment.AddYears(1).Format("s"), "2025-02-28T12:34:56");
    EXPECT_EQ(moment.AddYears(4).GetDay(), 29);
}

TEST(DateTime, RefusesWhatIsOutsideTheCalendar) {
    // 9e11 seconds is 9e18 ticks, which still fits in 64 bits, but adding the epoch's 6.2e17 does
    // not; -7e10 falls before year 1.
    for (const double seconds : {std::nan(""), HUGE_VAL, 1e18, 9e11, -7e10}) {
        EXPECT_THROW(DateTime::FromEpochSeconds(seconds), ArgumentOutOfRangeError) << seconds;
    }
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::Epoch().AddYears(INT32_MAX), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::Epoch() + TimeSpan(INT64_MAX), ArgumentOutOfRangeError);
    EXPECT_FALSE(DateTime::TryFromTicks(-1));
    EXPECT_FALSE(DateTime::TryFromTicks(INT64_MAX));
}

TEST(DateTime, FormatsByPatternAndLanguage) {
    const DateTime moment(2024, 3, 5, 0, 7, 9);
    EXPECT_EQ(moment.Format(), "03/05/2024 00:07:09");
    EXPECT_EQ(moment.Format("f"), "Tuesday, 05 March 2024 00:07");
    EXPECT_EQ(moment.Format("yyyy_MM_dd"), "2024_03_05");
    EXPECT_EQ(moment.Format("ddd MMM yy H\\h"), "Tue Mar 24 0h");
    // The 12-hour clock shows the hour 0 as 12 AM.
    EXPECT_EQ(moment.Format("", Culture::ForLanguage("en-US")), "3/5/2024 12:07:09 AM");
    EXPECT_EQ(moment.Format("d", Culture::ForLanguage("de")), "05.03.2024");
    EXPECT_EQ(moment.Format("D", Culture::ForLanguage("es")), "martes, 5 de marzo de 2024");
    EXPECT_THROW(moment.Format("yyyy 'open"), FormatError);
}

TEST(DateTime, ParsesIsoDates) {
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse(" 2024-03-05 14:30Z "), DateTime(2024, 3, 5, 14, 30));
    // The offset is taken away to reach UTC: 01:00:09.5 less two hours is 23:00:09.5 on the day
    // before.
    EXPECT_EQ(DateTime::Parse("2024-03-05T01:00:09.5+02:00"), DateTime(2024, 3, 4, 23, 0, 9).AddSeconds(0.5));
    for (const char* text : {"", "2024-13-01", "2023-02-29", "2024-03-05T24:00", "2024-03-05x", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(TimeSpan, SplitsIntoComponents) {
    const TimeSpan span = TimeSpan::FromSeconds(93'784.12);
    EXPECT_EQ(span.GetMilliseconds(), 120);
    // The span is 1 day, 2 h, 3 min and 4.12 s; negated, its minutes carry the sign, though the
    // text shows one sign in front.
    EXPECT_EQ((-span).GetMinutes(), -3);
    EXPECT_EQ((-span).Format(), "-1.02:03:04.1200000");
    EXPECT_EQ(span.Format("d'd 'h\\:mm\\:ss.ff"), "1d 2:03:04.12");
    EXPECT_EQ(TimeSpan::FromMinutes(90).Format(), "01:30:00");
}

}  // namespace
}  // namespace Base
