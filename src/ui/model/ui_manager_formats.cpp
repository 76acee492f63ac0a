/*
 * Turns numbers and durations into short UI text, using no state of the manager. ShortValue cuts
 * large numbers to three digits and a suffix, FormatTime applies a pattern, and FormatTimeDynamic
 * picks its units by the length of the time.
 */
#include <array>
#include <cmath>

#include "base/number_format.h"
#include "base/numbers.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {
namespace {

/// One for each group of three digits.
constexpr std::array<std::string_view, 30> stringSuffixes{"K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF",
                                                          "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP",
                                                          "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};
// Whole parts up to 9999 go through the caller's pattern.
constexpr std::size_t longestPlainNumber = 4;
constexpr std::size_t groupDigits = 3;

constexpr float secondsPerMinute = 60.0f;
constexpr float secondsPerHour = 3600.0f;

}  // namespace

std::string UiManager::ShortValue(double value, std::string_view shortFormat) {
    // Infinity and NaN have no digits to count.
    if (!std::isfinite(value)) return Base::FormatNumber(value);
    // Measured rather than written out, as the text of a large sum is too long to be made without an allocation.
    std::array<char, groupDigits> leading{};
    const std::size_t length = Base::MeasureWholeNumber(std::abs(value), leading);
    if (length <= longestPlainNumber) return Base::FormatNumber(value, shortFormat);

    // For -1234567 the length is 7, so there are 2 groups and 1 leading digit: "123" becomes
    // "1.23", and the result is "-1.23M".
    const std::size_t groups = (length - 1) / groupDigits;
    const std::size_t leadingDigits = length - groups * groupDigits;
    std::string digits(leading.data(), leading.size());
    if (leadingDigits < groupDigits) digits.insert(leadingDigits, 1, '.');
    const std::string_view suffix = groups <= stringSuffixes.size() ? stringSuffixes[groups - 1] : "??";
    return fmt::format("{}{}{}", value < 0 ? "-" : "", digits, suffix);
}

std::string UiManager::FormatTime(double seconds, std::string_view format) {
    return Base::TimeSpan::FromSeconds(seconds).Format(format);
}

void UiManager::FormatTimeDynamic(std::string& text, float time, int minutesThreshold) {
    const int hours = Base::FloorToInt(time / secondsPerHour);
    // 3725 seconds leave 125 after the hour, so 2 minutes and 5 seconds; the text is "1h 2m", as
    // seconds are dropped once there are hours.
    const float rest = time - static_cast<float>(hours) * secondsPerHour;
    const int minutes = Base::FloorToInt(rest / secondsPerMinute);
    const int seconds = Base::FloorToInt(std::fmod(rest, secondsPerMinute));

    if (hours > 0) {
        // From 3600 to 3659 seconds this gives just "1h".
        text = minutes > 0 ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}h", hours);
    } else if (minutes <= minutesThreshold) {
        // Minutes equal to the threshold still show seconds, even zero: 120 with a threshold of 2
        // gives "2m 0s".
        text = minutes > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}s", seconds);
    } else {
        text = fmt::format("{}m", minutes);
    }
}

}  // namespace Quorbit::Ui
