/*
 * Writes numbers as text by a pattern, reads them back and fills indexed placeholders. A value
 * first becomes a Decimal, its digits and the place of the point, and the pattern a Layout;
 * WritePlain then rounds the one to suit the other. G patterns with a Decimal go to WriteGeneral
 * instead, which picks plain or exponent form and calls WritePlain with a layout of its own.
 * Parsing tidies the text and leaves the rest to std::from_chars. No state is kept between calls.
 */
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/errors.h"
#include "base/text.h"

namespace Base {
namespace {

constexpr int ReliableDigits = 15;
constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;
constexpr int SmallestPlainExponent = -4;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// None unless the whole text is the number.
template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with `stop` short
    // of the end and is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// A finite number as decimal digits without trailing zeros. Zero has no digits and no sign.
struct Decimal {
    bool negative = false;
    // The value is 0.digits times ten to the power `point`: 12.5 is "125" with point 2, 0.05 is
    // "5" with point -1, and 100 is "1" with point 3.
    std::string digits;
    /// How many digits stand before the decimal point; may lie outside the digits on either side.
    int point = 0;

    char GetDigit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Normalise() {
        // If all digits are zeros, npos + 1 is 0 and everything is erased. The reset also clears
        // the sign, so -0.001 with "F2" gives 0.00.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    /// Keeps the first `count` digits, rounding half away from zero.
    void Round(int count) {
        // Must be read before the cut. A count of 0 can still round up, as 0.5 does to 1; a
        // negative count reads '0' and leaves zero.
        const bool up = GetDigit(count) >= '5';
        digits.resize(std::clamp<int>(count, 0, static_cast<int>(digits.size())));
        if (up) {
            // Nines carry into the digit before them: 1.96 to one decimal is cut to "19", then
            // "1", then raised to "2". If only nines were kept, a new leading digit moves the
            // point: 9.96 goes from "99" to "1" with point 2, which is 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits.push_back('0');
                ++point;
            }
            ++digits.back();
        }
        Normalise();
    }
};

Decimal ToDecimal(std::int64_t value) {
    // The sign is cut from the text because the lowest std::int64_t cannot be negated.
    Decimal number{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
    // Taken before Normalise drops trailing zeros, which would lose the size of 100.
    number.point = static_cast<int>(number.digits.size());
    number.Normalise();
    return number;
}

/// With no count of significant digits, the fewest that read back.
template <std::floating_point Real>
Decimal ToDecimal(Real value, std::optional<int> significant) {
    std::array<char, 128> buffer;
    constexpr auto Form = std::chars_format::scientific;
    // Scientific precision counts the digits after the point, hence one less than `significant`,
    // which must be at least 1.
    const auto result = significant
                            ? std::to_chars(buffer.begin(), buffer.end(), std::abs(value), Form, *significant - 1)
                            : std::to_chars(buffer.begin(), buffer.end(), std::abs(value), Form);
    const std::string_view text(buffer.data(), result.ptr);
    const std::size_t mark = text.find('e');
    // 12.5 arrives as "1.25e+01"; exponent 1 becomes point 2, because Decimal puts its point
    // before the first digit when `point` is 0.
    Decimal number{value < 0, std::string(text.substr(0, mark)), ParseInt(text.substr(mark + 1)).value() + 1};
    std::erase(number.digits, '.');
    number.Normalise();
    return number;
}

/// A letter and up to two digits, such as "N1". The empty pattern is "G".
struct StandardPattern {
    char letter;
    std::optional<int> precision;

    static std::optional<StandardPattern> Parse(std::string_view pattern) {
        if (pattern.empty()) return StandardPattern{'G', std::nullopt};
        const char32_t letter = ToUpper(static_cast<unsigned char>(pattern.front()));
        const std::string_view digits = pattern.substr(1);
        // Custom patterns such as "#,##0" do not start with a letter, so they give none here and
        // ParseLayout passes them to ParseCustomPattern.
        if (letter < 'A' || letter > 'Z' || digits.size() > 2 || !std::ranges::all_of(digits, IsDigit)) {
            return std::nullopt;
        }
        if (letter == 'R' || (letter == 'G' && ParseExactly<int>(digits) == 0)) return Parse({});
        return StandardPattern{static_cast<char>(letter), ParseExactly<int>(digits)};
    }
};

/// A way of writing a number without an exponent.
struct Layout {
    int minimumWholeDigits = 1;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool grouped = false;
    // Both views point into the pattern, which must outlive the layout.
    std::string_view prefix;
    std::string_view suffix;
};

Layout ParseCustomPattern(std::string_view pattern) {
    std::size_t start = pattern.find_first_of("0#");
    if (start == pattern.npos) throw FormatError("The number pattern '{}' has no place for a digit", pattern);
    // In ".00" the point belongs to the digits, not to the prefix; the whole part is then empty.
    if (start > 0 && pattern[start - 1] == '.') --start;
    const std::size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view body = pattern.substr(start, end - start);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
        throw FormatError("The number pattern '{}' has text between its digits", pattern);
    }
    // Places from the first 0 on are required, and commas do not count: "0,000" asks for 4 digits.
    // Without a 0 nothing is required, so "#" writes zero as an empty text.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.minimumWholeDigits = static_cast<int>(required.size() - std::ranges::count(required, ',')),
            .minimumDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maximumDecimals = static_cast<int>(decimals.size()),
            .grouped = Contains(whole, ","),
            .prefix = pattern.substr(0, start),
            .suffix = pattern.substr(end)};
}

Layout ParseLayout(std::string_view pattern, bool isInteger) {
    const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern);
    if (!standard) return ParseCustomPattern(pattern);
    if (standard->letter == 'D' && isInteger)
        return {.minimumWholeDigits = std::max(standard->precision.value_or(1), 1)};
    // G does not get this far, as both callers deal with it first.
    if (standard->letter != 'N' && standard->letter != 'F') {
        throw FormatError("The pattern '{}' does not suit this number", pattern);
    }
    const int decimals = standard->precision.value_or(DefaultDecimals);
    return {.minimumDecimals = decimals, .maximumDecimals = decimals, .grouped = standard->letter == 'N'};
}

std::string WritePlain(Decimal number, const Layout& layout, const Culture& culture) {
    // Moving the point multiplies by 100 without error. It has to precede the rounding: 0.125 with
    // "0%" becomes 12.5, then 13%.
    if (Contains(layout.prefix, "%") || Contains(layout.suffix, "%")) number.point += 2;
    number.Round(number.point + layout.maximumDecimals);

    std::string text = number.negative ? "-" : "";
    text += layout.prefix;
    // `place` is 1 at the units. Places beyond the point have a negative index and read as 0, so 7
    // with "D3" is 007. In 1234567 separators follow places 7 and 4; the test for `place > 1`
    // stops one after the units.
    for (int place = std::max(number.point, layout.minimumWholeDigits); place > 0; --place) {
        text += number.GetDigit(number.point - place);
        if (layout.grouped && place > 1 && (place - 1) % GroupSize == 0) text += culture.groupSeparator;
    }
    // A negative point adds leading zeros: 0.05 needs 1 - (-1) = 2 decimals.
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, layout.minimumDecimals);
    if (decimals > 0) text += culture.decimalSeparator;
    for (int place = 0; place < decimals; ++place) text += number.GetDigit(number.point + place);
    return text += layout.suffix;
}

/// Uses an exponent for tiny numbers, and for those with more whole digits than `plainDigits`.
std::string WriteGeneral(Decimal number, int plainDigits, const Culture& culture) {
    const int exponent = number.point - 1;
    // With 15 plain digits, 1E+14 is written out and 1E+15 is not; 0.0001 stays plain and 0.00001
    // becomes 1E-05.
    const bool plain = exponent >= SmallestPlainExponent && exponent < plainDigits;
    if (!plain) number.point = 1;
    // Just enough decimals for WritePlain to round nothing away. It may be negative: 100 gives 1 -
    // 3 = -2, and Round then keeps 3 - 2 = 1 digit.
    const Layout layout{.maximumDecimals = static_cast<int>(number.digits.size()) - number.point};
    const std::string text = WritePlain(number, layout, culture);
    return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

/// `reliableDigits` is how many digits decimals are rounded from.
template <std::floating_point Real>
std::string FormatReal(Real value, std::optional<int> reliableDigits, std::string_view pattern,
                       const Culture& culture) {
    // These have no digits and exponent for ToDecimal to split, so they leave first, whatever the
    // pattern.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (const auto standard = StandardPattern::Parse(pattern); standard && standard->letter == 'G') {
        return WriteGeneral(ToDecimal(value, standard->precision), standard->precision.value_or(ReliableDigits),
                            culture);
    }
    // The double nearest 2.675 lies just below it, but its first 15 digits are 2.67500000000000,
    // so "F2" gives 2.68.
    return WritePlain(ToDecimal(value, reliableDigits), ParseLayout(pattern, false), culture);
}

/// Drops the white space and the plus sign, which std::from_chars refuses.
std::string PrepareForParsing(std::string_view text) {
    std::string number = Trim(text);
    // Without the second test "+-5" would pass as -5.
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
    return number;
}

template <std::floating_point Real>
std::optional<Real> ParseReal(std::string_view text) {
    std::string number = PrepareForParsing(text);
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    const std::string_view magnitude = std::string_view(number).substr(first);
    // For an empty text or a lone minus this reads the string's terminating null, which is no
    // digit, and the text is refused below.
    if (IsDigit(number[first])) {
        // Only commas in the whole part are dropped: "1,234.5" becomes "1234.5", while "1.2,3"
        // keeps its comma and fails in ParseExactly.
        const std::size_t wholeLength = std::min(number.find_first_not_of("0123456789,", first), number.size());
        const auto wholeEnd = number.begin() + static_cast<std::ptrdiff_t>(wholeLength);
        number.erase(std::remove(number.begin(), wholeEnd, ','), wholeEnd);
    } else if (!magnitude.starts_with('.') && magnitude != "NaN" && magnitude != "Infinity") {
        // from_chars would also take spellings such as "inf", so only the exact words get past
        // this test.
        return std::nullopt;
    }
    return ParseExactly<Real>(number);
}

/// `placeholder` is what stands between the braces.
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments,
                            const Culture& culture) {
    const std::size_t colon = placeholder.find(':');
    // The index is unsigned and must match exactly, so {}, {-1} and { 0} throw.
    const std::optional<std::size_t> index = ParseExactly<std::size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) throw FormatError("Nothing fills the placeholder {{{}}}", placeholder);
    return arguments[*index].Format(colon == placeholder.npos ? "" : placeholder.substr(colon + 1), culture);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
    return FormatReal(value, ReliableDigits, pattern, culture);
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
    // A float is rounded from its shortest digits, since 15 would show its storage error: 1.005f
    // is about 1.004999995, yet "F2" gives 1.01.
    return FormatReal(value, std::nullopt, pattern, culture);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const Culture& culture) {
    const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern);
    if (!standard || standard->letter != 'G') return WritePlain(ToDecimal(value), ParseLayout(pattern, true), culture);
    if (!standard->precision) return std::to_string(value);
    Decimal number = ToDecimal(value);
    // Rounded first, as WriteGeneral drops no digits and a carry can change the exponent: 99 with
    // "G1" becomes 1E+02.
    number.Round(*standard->precision);
    return WriteGeneral(number, *standard->precision, culture);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseExactly<int>(PrepareForParsing(text));
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseExactly<std::int64_t>(PrepareForParsing(text));
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string FormatArgument::Format(std::string_view pattern, const Culture& culture) const {
    return std::visit(
        [&]<class Kind>(const Kind& content) {
            if constexpr (std::same_as<Kind, std::string>) {
                return content;
            } else {
                return FormatNumber(content, pattern, culture);
            }
        },
        value);
}

std::string FillPlaceholders(std::string_view text, std::span<const FormatArgument> arguments, const Culture& culture) {
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        std::size_t used = 1;
        // Pairs are tested before single braces, or "{{" would be taken for the start of a
        // placeholder.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            filled += rest.front();
            used = 2;
        } else if (rest.starts_with('{') || rest.starts_with('}')) {
            const std::size_t close = rest.find('}');
            // `close` is 0 for a closing brace on its own and npos for an opening one that is
            // never closed.
            if (close == 0 || close == rest.npos) throw FormatError("A brace has no partner in '{}'", text);
            // The result is not scanned again, so braces inside an argument stay as they are.
            filled += FillPlaceholder(rest.substr(1, close - 1), arguments, culture);
            used = close + 1;
        } else {
            filled += rest.front();
        }
        rest.remove_prefix(used);
    }
    return filled;
}

}  // namespace Base
