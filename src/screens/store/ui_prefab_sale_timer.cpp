/*
 * Turns the time between now and a sale's end into six short strings and writes them to six text
 * handles. Update drives it: it takes the clock from endTime, GetDigits splits the difference, and
 * the texts receive the strings by index, units of seconds first.
 */
#include "screens/store/ui_prefab_sale_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/text/rich_text.h"
#include "ui/model/ui_manager.h"

namespace Template {
namespace {

constexpr double HundredHours = 360000;

std::string Digit(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

void UiPrefabSaleTimer::Describe(Base::TypeBuilder<UiPrefabSaleTimer>& type) {
    using Self = UiPrefabSaleTimer;
    type.Extends<Quorbit::Ui::UiPrefabInstance>()
        .Field("timerNumberText1", &Self::timerNumberText1)
        .Field("timerNumberText2", &Self::timerNumberText2)
        .Field("timerNumberText3", &Self::timerNumberText3)
        .Field("timerNumberText4", &Self::timerNumberText4)
        .Field("timerNumberText5", &Self::timerNumberText5)
        .Field("timerNumberText6", &Self::timerNumberText6);
}

std::array<std::string, 6> UiPrefabSaleTimer::GetDigits(double remaining) {
    // A sale that has ended shows zeros rather than the digits of a negative time.
    remaining = std::max(remaining, 0.0);
    // The negated test also catches NaN, which passes through std::max unchanged. Below the limit
    // the tens of hours stay one digit: 359999 / 36000 truncates to 9.
    if (!(remaining < HundredHours)) return {"-", "-", "-", "-", "-", "-"};
    const double seconds = std::fmod(remaining, 60);
    const double minutes = std::fmod(remaining, 3600);
    // With 3725 seconds left, or 1:02:05, seconds is 5 and minutes is 125, which gives 5, 0, 2, 0,
    // 1, 0.
    return {Digit(std::fmod(seconds, 10)),          Digit(seconds / 10),
            Digit(std::fmod(minutes / 60, 10)),     Digit(minutes / 600),
            Digit(std::fmod(remaining / 3600, 10)), Digit(remaining / 36000)};
}

void UiPrefabSaleTimer::Update() {
    // Only a spawned timer has a clock.
    if (!GetManager()) return;
    const std::array<std::string, 6> digits = GetDigits(endTime - GetRealEpochSeconds());
    const std::array<Engine::Handle<Engine::RichText>, 6> texts{timerNumberText1, timerNumberText2, timerNumberText3,
                                                                timerNumberText4, timerNumberText5, timerNumberText6};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]) texts[i]->SetText(digits[i]);
    }
}

}  // namespace Template
