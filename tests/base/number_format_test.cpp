/*
 * Checks how numbers become text and come back. FormatNumber writes doubles, floats and integers
 * through a pattern and an optional culture, MeasureWholeNumber predicts one such text without
 * building it, and the Parse functions go the other way. FormatIndexed accepts the same patterns
 * inside its placeholders. Unsuitable patterns and templates throw FormatError, whereas unreadable
 * numbers give an empty result.
 */
#include "base/number_format.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/counting_new.h"

namespace Base {
namespace {

// Digit patterns round halves away from zero, and they round the short decimal form of the value:
// the double nearest 1.005 lies slightly below it, yet "0.##" gives 1.01. A negative value that
// rounds to zero loses its sign, as -0.4 does.
TEST(NumberFormat, WritesReals) {
    const struct {
        double value;
        const char* pattern;
        std::string text;
    } cases[] = {
        {12.5, "", "12.5"},
        {100, "", "100"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {-1.5e-5, "", "-1.5E-05"},
        {0.1, "G17", "0.10000000000000001"},
        {2.5, "G17", "2.5"},
        {1e17, "G17", "1E+17"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {0.06, "0", "0"},
        {9999.5, "0", "10000"},
        {1e90, "0", "1" + std::string(90, '0')},
        {7, "00", "07"},
        {120, "00", "120"},
        {1234.5, "0.##", "1234.5"},
        {1.005, "0.##", "1.01"},
        {0.005, "0.##", "0.01"},
        {1.999, "0.##", "2"},
        {999.5, "N0", "1,000"},
        {-123456, "N0", "-123,456"},
        {90, "N1", "90.0"},
        {0, "N3", "0.000"},
        {1234.5, "F2", "1234.50"},
        {1234.5, "x#,##0.0#", "x1,234.5"},
        {0.255, "0%", "26%"},
        {0, "0%", "0%"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "G17", "-Infinity"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(NumberFormat, FloatsAndIntegersKeepTheirOwnDigits) {
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // Widened to double, 1.005f is about 1.004999995, which would be written as 1, so the float's
    // own short digits must be the ones rounded.
    EXPECT_EQ(FormatNumber(1.005f, "0.##"), "1.01");
    EXPECT_EQ(FormatNumber(-12, "D4"), "-0012");
    EXPECT_EQ(FormatNumber(12345u, "D4"), "12345");
    EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(NumberFormat, AWholeNumberMeasuresAsItIsWrittenAndWithoutAllocating) {
    const double values[] = {0,
                             0.4,
                             0.5,
                             2.5,
                             999.5,
                             12345.678,
                             1e15,
                             999999999999999.5,
                             123456789012345678.0,
                             1e90,
                             std::numeric_limits<double>::max()};
    for (const double value : values) {
        const std::string text = FormatNumber(value, "0");
        std::array<char, 3> leading{};
        // The count is read after the expected text is built, which keeps FormatNumber's own
        // allocations out of the difference.
        const int allocations = Testing::allocationCount;
        const std::size_t length = MeasureWholeNumber(value, leading);
        EXPECT_EQ(Testing::allocationCount - allocations, 0) << value;
        EXPECT_EQ(length, text.size()) << value;
        // The buffer holds three characters and shorter texts fill fewer. 999.5 carries into a
        // fourth digit, so its length is 4 and its leading characters are 100.
        EXPECT_EQ(std::string_view(leading.data(), std::min<std::size_t>(3, length)), text.substr(0, 3)) << value;
    }
}

TEST(NumberFormat, RefusesUnsuitablePatterns) {
    for (const char* pattern : {"D4", "Q", "none", "0 and 0"}) EXPECT_THROW(FormatNumber(1.5, pattern), FormatError);
}

// Case and region do not matter in a language tag, but a shared prefix is not enough: "den" gets
// the default separators, not those of "de".
TEST(NumberFormat, FollowsTheLanguage) {
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::ForLanguage("DE-at")), "1.234,5");
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::ForLanguage("fr")), "1\u00A0234,5");
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::ForLanguage("den")), "1,234.5");
}

TEST(NumberParsing, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseDouble(" -1,234.5e1 "), -12345.0);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    EXPECT_TRUE(std::isnan(ParseDouble("NaN").value()));
    // 2147483648 is INT_MAX + 1 and gives nothing; parsing does not clamp.
    for (const char* text : {"", "-", "12a", "+-1", "1 2", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "-", ".", "1.5x", ",1", "1.2,3", "0x10", "inf", "1e999"})
        EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(NumberParsing, StoredDoublesReadBackExactly) {
    for (const double value : {1.0 / 3, -1e90, 123456789012345678.0, 1.7976931348623157e308, 5e-324, HUGE_VAL}) {
        // An empty result never equals a double, so a failed parse fails here too. HUGE_VAL is
        // infinity and must survive as a word.
        EXPECT_EQ(ParseDouble(FormatNumber(value, "G17")), value);
        EXPECT_EQ(ParseDouble(FormatNumber(value)), value);
    }
}

TEST(Placeholders, AreFilledByIndexAndOnlyOnce) {
    // The triple braces are an escaped brace around {0}. Argument 0 is itself the text {1}, which
    // must stay as it is and not be filled in a second pass.
    EXPECT_EQ(FormatIndexed("{1:N1} {{{0}}} {2:00}:{2}", "{1}", 1234.56, 7), "1,234.6 {{1}} 07:7");
    EXPECT_EQ(FormatIndexed("plain"), "plain");
    for (const char* text : {"{1}", "{", "}", "{0", "{}", "{name}", "{-1}"}) {
        EXPECT_THROW(FormatIndexed(text, 1), FormatError) << text;
    }
}

}  // namespace
}  // namespace Base
