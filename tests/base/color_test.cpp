/*
 * Pins how colours are read from and written as text, and that going through hue, saturation and
 * value gives back the same bytes.
 */
#include "base/color.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

TEST(Color, ParsesEveryHexLengthAndNothingElse) {
    for (const auto& [text, hex] : {std::pair{"#f80", "FF8800FF"},
                                    {"#F804", "FF880044"},
                                    {"#12abEF", "12ABEFFF"},
                                    {"#12ABEF80", "12ABEF80"},
                                    {"red", "FF0000FF"}}) {
        EXPECT_EQ(ToHexRgba(ParseColor(text).value()), hex);
    }
    for (const char* text : {"", "#", "#12345", "#12345g", "#-1-1-1", "123456", "reddish"}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
    // Channels are clamped to 0 and 1 first; 0.5 * 255 = 127.5 then rounds up to 128, which is 80
    // in hex.
    EXPECT_EQ(ToHexRgb({2.0f, -1.0f, 0.5f}), "FF0080");
}

TEST(Color, SurvivesTheTripThroughHsv) {
    EXPECT_EQ(ToHsv(Color::Cyan), (Hsv{0.5f, 1, 1}));
    // Hue is counted in turns and wraps, so 1.5 is the same as 0.5.
    EXPECT_EQ(FromHsv({1.5f, 1, 1}), Color::Cyan);
    for (const std::string hex : {"000000", "808080", "C83264", "C86432", "32C864", "6432C8"}) {
        EXPECT_EQ(ToHexRgb(FromHsv(ToHsv(ParseColor("#" + hex).value()))), hex);
    }
}

}  // namespace
}  // namespace Base
