// Times as the counters and dialogs show them.

#include <fmt/format.h>

#include "template/economy/idle_offline.h"

namespace Template {

std::string IdleOffline::GetTimerText(int timeRemaining, int unitLimit) {
    // A single day, hour or minute reads as 24 hours, 60 minutes or 60 seconds.
    int seconds = timeRemaining;
    // Must be called from the largest unit down, as each call takes its share out of `seconds`.
    // The single test looks at the whole time: 3600 gives 60m 0s and 3660 gives 1h 1m 0s, while
    // 90000 keeps its single hour as 1d 1h 0m 0s.
    const auto take = [&](int unit, int nextUnit) {
        const bool isSingle = timeRemaining >= unit && timeRemaining < unit + nextUnit;
        const int count = isSingle ? 0 : seconds / unit;
        seconds -= count * unit;
        return count;
    };
    const int days = take(secondsPerDay, secondsPerHour);
    const int hours = take(secondsPerHour, secondsPerMinute);
    const int minutes = take(secondsPerMinute, 1);

    // Once a unit shows, the smaller ones show even at 0. A negative time shows none and gives an
    // empty text.
    bool showDays = days > 0;
    bool showHours = showDays || hours > 0;
    bool showMinutes = showHours || minutes > 0;
    bool showSeconds = timeRemaining >= 0;
    LimitUnits(unitLimit, showDays, showHours, showMinutes, showSeconds);

    std::string text;
    if (showDays) text += fmt::format("{}d ", days);
    if (showHours) text += fmt::format("{}h ", hours);
    if (showMinutes) text += fmt::format("{}m ", minutes);
    if (showSeconds) text += fmt::format("{}s", seconds);
    return text;
}

// Counting starts at the largest unit shown, so hidden ones above it are free: a limit of 2 cuts
// 1d 1h 0m 0s to days and hours. A limit below 1 means no limit.
void IdleOffline::LimitUnits(int unitLimit, bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) {
    if (unitLimit < 1) return;
    int unitsFromLargest = 0;
    for (bool* show : {&showDays, &showHours, &showMinutes, &showSeconds}) {
        if (*show || unitsFromLargest > 0) ++unitsFromLargest;
        if (unitsFromLargest > unitLimit) *show = false;
    }
}

}  // namespace Template
