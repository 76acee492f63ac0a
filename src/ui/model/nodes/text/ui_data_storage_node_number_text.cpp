#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"

#include <cmath>

#include "base/number_format.h"
#include "framework/data/localisation/locale.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodeNumberText::Describe(Base::TypeBuilder<UiDataStorageNodeNumberText>& type) {
    using Self = UiDataStorageNodeNumberText;
    type.Extends<UiDataStorageNodeRawText>()
        .Field("countDuration", &Self::countDuration)
        .Field("valueRoundingOption", &Self::valueRoundingOption)
        .Field("stringFormat", &Self::stringFormat)
        .Field("number", &Self::number)
        .Field("displayShortText", &Self::displayShortText)
        .Field("emptyWhenZero", &Self::emptyWhenZero);
}

void UiDataStorageNodeNumberText::SetTargetNumber(double value) {
    if (countDuration < Base::SmallestFloat) return SetNumber(value);
    const double target = Round(value);
    // Once a count is over, SetNumber may have moved the number away from its last target.
    const bool isCounting = IsRegisteredForUpdate(UpdateType::Update);
    if (std::abs(target - (isCounting ? targetNumber : number)) <= Base::SmallestFloat) return;

    targetNumber = target;
    startingNumber = number;
    countTimer = countDuration;
    if (!isCounting) RegisterForUpdate(UpdateType::Update);
}

double UiDataStorageNodeNumberText::Round(double value) const {
    switch (valueRoundingOption) {
        case ValueRoundingOption::None: return value;
        case ValueRoundingOption::Floor: return std::floor(value);
        case ValueRoundingOption::Ceiling: return std::ceil(value);
        case ValueRoundingOption::Round: return Base::Round(value);
        case ValueRoundingOption::RoundToNearest10: return Base::Round(value / 10) * 10;
    }
    throw Base::InvalidOperationError("Unsupported rounding option: {}", Base::NameOf(valueRoundingOption));
}

std::string UiDataStorageNodeNumberText::GetAssignedText() {
    if (BypassesFormatting()) return text.GetValue();
    if (displayShortText) return UiManager::ShortValue(number, "0");
    if (stringFormat.empty()) return Base::FormatNumber(number);
    return Base::FormatNumber(number, stringFormat, Locale::GetCultureInfo());
}

void UiDataStorageNodeNumberText::FormatTextInto(const std::string&, std::string& formatted) {
    if (emptyWhenZero && std::abs(number) < Base::SmallestFloat) return formatted.clear();
    UiDataStorageNodeRawText::FormatTextInto(GetAssignedText(), formatted);
}

UpdateState UiDataStorageNodeNumberText::OnUpdate() {
    countTimer -= GetManager()->GetDeltaTime();
    if (countTimer <= 0.0f) {
        SetNumber(targetNumber);
        return UpdateState::Finished;
    }
    SetNumber(targetNumber + (startingNumber - targetNumber) * Base::Clamp01(countTimer / countDuration));
    return UpdateState::Updating;
}

void UiDataStorageNodeNumberText::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    UiDataStorageNodeRawText::OnShutdown();
}

void UiDataStorageNodeNumberCountText::Describe(Base::TypeBuilder<UiDataStorageNodeNumberCountText>& type) {
    using Self = UiDataStorageNodeNumberCountText;
    type.Extends<UiDataStorageNodeNumberText>()
        .Field("animateCountDataStorage", &Self::animateCountDataStorage, Base::Required)
        .Field("linearDuration", &Self::linearDuration)
        .Field("perInterval", &Self::perInterval);
}

void UiDataStorageNodeNumberCountText::SetCountValues(double start, double target) {
    startValue = start;
    targetValue = target;
    const float intervals = perInterval ? static_cast<float>(std::abs(target - start)) : 1.0f;
    animateCountDataStorage->SetAnimationTimeValues(linearDuration * intervals);
}

double UiDataStorageNodeNumberCountText::GetRawCurrentValue() const {
    const float time = animateCountDataStorage->GetNormalizedPlaybackTime();
    // The sum would lose a small target beside a large start.
    return time == 1.0f ? targetValue : Lerp(startValue, targetValue, time);
}

double UiDataStorageNodeNumberCountText::GetCurrentValue() const {
    const bool rounds =
        valueRoundingOption == ValueRoundingOption::Floor || valueRoundingOption == ValueRoundingOption::Ceiling;
    return rounds ? Round(GetRawCurrentValue()) : GetRawCurrentValue();
}

void UiDataStorageNodeNumberCountText::FormatTextInto(const std::string& originalText, std::string& formatted) {
    SetNumber(GetCurrentValue());
    UiDataStorageNodeNumberText::FormatTextInto(originalText, formatted);
}

std::string UiDataStorageNodeOrdinalNumber::ToOrdinalString(int value) {
    if (value <= 0) return std::to_string(value);
    const bool isTeen = value % 100 / 10 == 1;
    const int digit = isTeen ? 0 : value % 10;
    return fmt::format("{}{}", value, digit == 1 ? "st" : digit == 2 ? "nd" : digit == 3 ? "rd" : "th");
}

std::string UiDataStorageNodeOrdinalNumber::GetAssignedText() {
    return ToOrdinalString(Base::TruncateToInt(GetNumber()));
}

}  // namespace Quorbit::Ui
