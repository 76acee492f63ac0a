/*
 * Checks how a number of seconds becomes a short timer text, and how a limit on units picks which
 * of them stay. Both functions are static, so the tables run without booting a game. A limit of 0
 * means no limit.
 */
#include <gtest/gtest.h>

#include "template/economy/idle_offline.h"

namespace Template {
namespace {

using Manager = IdleOffline;

TEST(TimeTextTest, SplitsSecondsIntoTheUnitsThatAreShown) {
    struct Case {
        int seconds;
        int unitLimit;
        const char* text;
    };
    // A single unit is folded into the next one down when that next unit would be zero. 3659
    // seconds is 1h 0m 59s and reads "60m 59s", while 3660 is 1h 1m 0s and keeps its hour. The
    // limit counts after folding, so 3600 with a limit of 2 gives "60m 0s". A negative time gives
    // an empty text.
    for (const Case& c : std::initializer_list<Case>{
             {90061, 0, "1d 1h 1m 1s"},
             {0, 0, "0s"},
             {59, 0, "59s"},
             {61, 0, "1m 1s"},
             {7200, 0, "2h 0m 0s"},
             // A single day, hour or minute reads as the next unit down.
             {86400, 0, "24h 0m 0s"},
             {89999, 0, "24h 59m 59s"},
             {90000, 0, "1d 1h 0m 0s"},
             {3600, 2, "60m 0s"},
             {3659, 0, "60m 59s"},
             {3660, 0, "1h 1m 0s"},
             {60, 0, "60s"},
             // A limit keeps that many units from the largest that is shown, and leaves a trailing blank.
             {90061, 1, "1d "},
             {90061, 2, "1d 1h "},
             {90061, 3, "1d 1h 1m "},
             {90061, 4, "1d 1h 1m 1s"},
             {61, 1, "1m "},
             {59, 1, "59s"},
             {-5, 0, ""},
         }) {
        EXPECT_EQ(Manager::GetTimerText(c.seconds, c.unitLimit), c.text) << c.seconds << " limit " << c.unitLimit;
    }
}

// Counting starts at the largest flag that is set, not at days: a limit of 3 keeps "dhm" when days
// are shown but "hms" when they are not. A limit above four, such as 7, drops nothing.
TEST(TimeTextTest, ALimitDropsTheUnitsAfterTheFirstShown) {
    struct Case {
        int unitLimit;
        bool days, hours, minutes, seconds;
        const char* kept;
    };
    const auto describe = [](bool d, bool h, bool m, bool s) {
        return std::string(d ? "d" : "") + (h ? "h" : "") + (m ? "m" : "") + (s ? "s" : "");
    };
    for (const Case& c : std::initializer_list<Case>{
             {3, true, true, true, true, "dhm"},
             {3, false, true, true, true, "hms"},
             {2, true, true, true, true, "dh"},
             {2, false, true, true, true, "hm"},
             {2, false, false, true, true, "ms"},
             {1, false, true, true, true, "h"},
             {1, false, false, false, true, "s"},
             {0, true, true, true, true, "dhms"},
             {7, true, true, true, true, "dhms"},
         }) {
        // LimitUnits changes the flags it is given, so it works on copies and the case keeps its
        // input for the failure message.
        bool d = c.days, h = c.hours, m = c.minutes, s = c.seconds;
        Manager::LimitUnits(c.unitLimit, d, h, m, s);
        EXPECT_EQ(describe(d, h, m, s), c.kept)
            << c.unitLimit << " " << describe(c.days, c.hours, c.minutes, c.seconds);
    }
}

}  // namespace
}  // namespace Template
