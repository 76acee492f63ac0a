#include <algorithm>
#include <cstdlib>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/text.h"

namespace Base {
namespace {

constexpr std::size_t FractionDigits = 7;

std::string Pad(std::int64_t value, std::size_t width) {
    return fmt::format("{:0{}}", std::abs(value), width);
}

std::string WriteFraction(std::int64_t ticks, std::size_t width) {
    return Pad(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
}

/// Copies a pattern's literal text, and has `writeField(letter, count)` replace each run of one of `letters`.
template <class WriteField>
std::string ExpandPattern(std::string_view pattern, std::string_view letters, WriteField writeField) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        std::size_t used = 1;
        if (first == '\'' || first == '"') {
            const std::size_t close = rest.find(first, 1);
            if (close == rest.npos) throw FormatError("A quote is left open in the pattern {}", pattern);
            text += rest.substr(1, close - 1);
            used = close + 1;
        } else if (first == '\\' && rest.size() > 1) {
            text += rest[1];
            used = 2;
        } else if (letters.find(first) != letters.npos) {
            used = std::min(rest.find_first_not_of(first), rest.size());
            text += writeField(first, used);
        } else {
            text += first;
        }
        rest.remove_prefix(used);
    }
    return text;
}

std::string WriteSpanField(TimeSpan span, char letter, std::size_t count) {
    switch (letter) {
        case 'd': return Pad(span.GetDays(), count);
        case 'h': return Pad(span.GetHours(), count);
        case 'm': return Pad(span.GetMinutes(), count);
        case 's': return Pad(span.GetSeconds(), count);
        default: return WriteFraction(span.GetTicks(), count);
    }
}

std::string WriteDateField(DateTime moment, char letter, std::size_t count, const Culture& culture) {
    switch (letter) {
        case 'y': return Pad(count <= 2 ? moment.GetYear() % 100 : moment.GetYear(), count);
        case 'M':
            if (count <= 2) return Pad(moment.GetMonth(), count);
            return std::string((count == 3 ? culture.shortMonthNames : culture.monthNames).at(moment.GetMonth() - 1));
        case 'd': {
            if (count <= 2) return Pad(moment.GetDay(), count);
            const auto day = static_cast<std::size_t>(moment.GetDayOfWeek());
            return std::string((count == 3 ? culture.shortDayNames : culture.dayNames).at(day));
        }
        case 'H': return Pad(moment.GetHour(), count);
        case 'h': return Pad((moment.GetHour() + 11) % 12 + 1, count);
        case 't': return std::string(moment.GetHour() < 12 ? "AM" : "PM").substr(0, count);
        default: return WriteSpanField(moment.GetTimeOfDay(), letter, count);
    }
}

std::string GetStandardPattern(char letter, const Culture& culture) {
    switch (letter) {
        case 'd': return std::string(culture.shortDatePattern);
        case 'D': return std::string(culture.longDatePattern);
        case 't': return std::string(culture.shortTimePattern);
        case 'T': return std::string(culture.longTimePattern);
        case 'g': return fmt::format("{} {}", culture.shortDatePattern, culture.shortTimePattern);
        case 'G': return fmt::format("{} {}", culture.shortDatePattern, culture.longTimePattern);
        case 'f': return fmt::format("{} {}", culture.longDatePattern, culture.shortTimePattern);
        case 'F': return fmt::format("{} {}", culture.longDatePattern, culture.longTimePattern);
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'o': return "yyyy-MM-ddTHH:mm:ss.fffffff";
        default: throw FormatError("There is no date pattern '{}'", letter);
    }
}

/// Reads an ISO 8601 date from left to right. Throws on anything else.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    DateTime Read() {
        const int year = ReadNumber(4);
        const int month = ReadField('-');
        DateTime moment(year, month, ReadField('-'));
        if (Skip('T') || Skip(' ')) {
            const TimeSpan time = ReadClock();
            moment = moment + (time - ReadOffset());
        }
        Require(rest.empty());
        return moment;
    }

private:
    static void Require(bool condition) {
        if (!condition) throw FormatError("Not a date");
    }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::size_t CountDigits() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    int ReadNumber(std::size_t digits) {
        Require(CountDigits() == digits);
        const int number = std::stoi(std::string(rest.substr(0, digits)));
        rest.remove_prefix(digits);
        return number;
    }

    int ReadField(char separator) {
        Require(Skip(separator));
        return ReadNumber(2);
    }

    TimeSpan ReadFraction() {
        std::string digits(rest.substr(0, CountDigits()));
        Require(!digits.empty());
        rest.remove_prefix(digits.size());
        digits.resize(FractionDigits, '0');
        return TimeSpan(std::stoi(digits));
    }

    TimeSpan ReadClock() {
        const int hour = ReadNumber(2);
        const int minute = ReadField(':');
        const bool hasSeconds = Skip(':');
        const TimeSpan time = DateTime(1, 1, 1, hour, minute, hasSeconds ? ReadNumber(2) : 0).GetTimeOfDay();
        return hasSeconds && Skip('.') ? time + ReadFraction() : time;
    }

    TimeSpan ReadOffset() {
        if (Skip('+')) return ReadClock();
        if (Skip('-')) return -ReadClock();
        Skip('Z');
        return {};
    }

    std::string_view rest;
};

}  // namespace

std::string TimeSpan::Format(std::string_view pattern) const {
    if (pattern.empty()) {
        return Format(fmt::format("{}{}hh:mm:ss{}", ticks < 0 ? "-" : "", GetDays() != 0 ? "d." : "",
                                  ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
    }
    return ExpandPattern(pattern, "dhmsf",
                         [this](char letter, std::size_t count) { return WriteSpanField(*this, letter, count); });
}

std::string DateTime::Format(std::string_view pattern, const Culture& culture) const {
    if (pattern.size() <= 1)
        return Format(GetStandardPattern(pattern.empty() ? 'G' : pattern.front(), culture), culture);
    return ExpandPattern(pattern, "yMdHhmsft",
                         [&](char letter, std::size_t count) { return WriteDateField(*this, letter, count, culture); });
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        return IsoReader(Trim(text)).Read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace Base
