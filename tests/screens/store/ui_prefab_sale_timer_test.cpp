#include "screens/store/ui_prefab_sale_timer.h"

#include <gtest/gtest.h>

namespace Template {
namespace {

using Digits = std::array<std::string, 6>;

// Units of seconds first. A sale that has ended shows zeros, never the digits of a negative remainder.
TEST(UiPrefabSaleTimerTest, ShowsSixDigitsBelowAHundredHoursAndDashesFromThereOn) {
    const std::pair<double, Digits> cases[] = {
        {359999, {"9", "5", "9", "5", "9", "9"}}, {3661.5, {"1", "0", "1", "0", "1", "0"}},
        {59.9, {"9", "5", "0", "0", "0", "0"}},   {0, {"0", "0", "0", "0", "0", "0"}},
        {-0.5, {"0", "0", "0", "0", "0", "0"}},   {-3725, {"0", "0", "0", "0", "0", "0"}},
        {360000, {"-", "-", "-", "-", "-", "-"}}, {1e12, {"-", "-", "-", "-", "-", "-"}},
    };
    for (const auto& [remaining, digits] : cases)
        EXPECT_EQ(UiPrefabSaleTimer::GetDigits(remaining), digits) << remaining;
}

}  // namespace
}  // namespace Template
