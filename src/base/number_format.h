#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/culture.h"

namespace Base {

/// Writes a number by a pattern, or throws FormatError if the pattern does not suit it:
///   ""  "G"  "R"      the shortest text that reads back: 12.5, 100, 1E+15
///   "G17"             that many significant digits
///   "N0"  "F2"        that many decimals, with and without group separators
///   "D4"              an integer of at least that many digits
///   "00"  "#,##0.##"  0 is a digit and # an optional one; text around them is kept, and % multiplies by 100
/// Decimals round half away from zero, from 15 significant digits. NaN and Infinity are written as those words.
std::string FormatNumber(double value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant());
std::string FormatNumber(float value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant());
std::string FormatNumber(std::int64_t value, std::string_view pattern = {},
                         const Culture& culture = Culture::Invariant());

template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) {
    return FormatNumber(static_cast<std::int64_t>(value), pattern, culture);
}

/// The length of FormatNumber(value, "0") for a finite value of at least 0, without making the text, whose first
/// characters go into `leading` as far as it and the text reach.
std::size_t MeasureWholeNumber(double value, std::span<char> leading);

/// Decimal digits with an optional sign and white space around them. None for anything else, or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// The same for reals in the invariant culture, with group separators, an exponent, "NaN" and "Infinity" allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A text or a number that fills a placeholder.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(double real) : value(real) {}
    FormatArgument(float real) : value(real) {}
    template <std::integral Integer>
    FormatArgument(Integer integer) : value(static_cast<std::int64_t>(integer)) {}

    /// A text ignores the pattern.
    std::string Format(std::string_view pattern, const Culture& culture) const;

private:
    std::variant<std::string, std::int64_t, float, double> value;
};

/// Fills the placeholders {0} and {1:N1} of a text known only at run time; {{ and }} stand for braces. Throws
/// FormatError on a stray brace or an index without an argument.
std::string FillPlaceholders(std::string_view text, std::span<const FormatArgument> arguments,
                             const Culture& culture = Culture::Invariant());

/// FormatIndexed("{0} of {1:N0}", name, 1200)
template <std::convertible_to<FormatArgument>... Arguments>
std::string FormatIndexed(std::string_view text, const Arguments&... arguments) {
    return FillPlaceholders(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace Base
