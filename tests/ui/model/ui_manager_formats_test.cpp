/*
 * Checks the static number and time formatting of UiManager, which needs neither a panel nor a
 * running manager.
 */
#include <limits>

#include <gtest/gtest.h>

#include "support/counting_new.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {
namespace {

TEST(UiFormats, ShortValueKeepsThreeDigitsWithoutRounding) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {1234.5, "1234.5"},
                                                    {9999.4, "9999.4"},
                                                    {9999.5, "10.0K"},
                                                    {12399, "12.3K"},
                                                    {99999, "99.9K"},
                                                    {123456, "123K"},
                                                    {1e6, "1.00M"},
                                                    {1.5e12, "1.50T"},
                                                    {1e15, "1.00AA"},
                                                    {1e90, "1.00ZZ"},
                                                    {1e93, "1.00??"},
                                                    {std::numeric_limits<double>::max(), "179??"},
                                                    {-1234, "-1234"},
                                                    {-123456, "-123K"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                                    {std::numeric_limits<double>::infinity(), "Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UiManager::ShortValue(value, "0.##"), text);
}

TEST(UiFormats, AShortValueOfALargeSumAllocatesNothing) {
    for (const double value : {1.5e18, -2e40, 1e90}) {
        std::string text;
        // Read after the string exists, so that the difference covers the conversion and the
        // assignment alone.
        const int allocations = Testing::allocationCount;
        text = UiManager::ShortValue(value, "0.##");
        EXPECT_EQ(Testing::allocationCount - allocations, 0) << text;
    }
}

TEST(UiFormats, DurationsShowTheirLargestUnits) {
    // Smaller units are left out as the time grows: 3725 loses its 5 seconds, and 600 shows no
    // seconds while 300 still does. Fractions are cut, so 45.9 gives 45s.
    const std::pair<float, const char*> cases[] = {{3725, "1h 2m"}, {3600, "1h"},   {600, "10m"}, {300, "5m 0s"},
                                                   {125, "2m 5s"},  {45.9f, "45s"}, {0, "0s"}};
    // Reused for all cases, so each call must replace the previous text and not append to it.
    std::string text;
    for (const auto& [seconds, expected] : cases) {
        UiManager::FormatTimeDynamic(text, seconds, 5);
        EXPECT_EQ(text, expected);
    }
    // The backslashes make the colons literal in the format.
    EXPECT_EQ(UiManager::FormatTime(3725, R"(hh\:mm\:ss)"), "01:02:05");
}

}  // namespace
}  // namespace Quorbit::Ui
