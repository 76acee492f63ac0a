#include "ui/model/nodes/text/ui_data_storage_node_timer.h"

#include <algorithm>
#include <array>

#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

namespace {

using Timer = UiDataStorageNodeTimer;

enum Unit { Days, Hours, Minutes, Seconds, UnitCount };
constexpr std::array<std::string_view, UnitCount> unitEndings{"d ", "h ", "m ", "s"};

/// A lone day, hour or minute reads better in the next unit down: 24h, 60m, 60s.
std::array<int, UnitCount> SplitIntoUnits(int total) {
    const int days = total / Timer::secondsPerDay;
    const int hours = total % Timer::secondsPerDay / Timer::secondsPerHour;
    const int minutes = total % Timer::secondsPerHour / Timer::secondsPerMinute;
    const int seconds = total % Timer::secondsPerMinute;

    if (days == 1 && hours == 0) return {0, Timer::secondsPerDay / Timer::secondsPerHour, minutes, seconds};
    if (days == 0 && hours == 1 && minutes == 0)
        return {0, 0, Timer::secondsPerHour / Timer::secondsPerMinute, seconds};
    if (total == Timer::secondsPerMinute) return {0, 0, 0, total};
    return {days, hours, minutes, seconds};
}

}  // namespace

void UiDataStorageNodeTimer::Describe(Base::TypeBuilder<UiDataStorageNodeTimer>& type) {
    using Self = UiDataStorageNodeTimer;
    type.Extends<UiDataStorageNodeRawText>()
        .Field("unitLimit", &Self::unitLimit)
        .Field("disableAtZero", &Self::disableAtZero);
}

void UiDataStorageNodeTimer::SetTimerMode(Mode value) {
    if (std::exchange(mode, value) == value) return;
    if (mode == Mode::Epoch) {
        RegisterForUpdate(UpdateType::Update);
    } else {
        StopCounting();
    }
}

void UiDataStorageNodeTimer::Set(double time, Mode newMode) {
    endTime = time;
    SetTimerMode(newMode);
}

void UiDataStorageNodeTimer::StopCounting() {
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
}

void UiDataStorageNodeTimer::OnShutdown() {
    StopCounting();
    UiDataStorageNodeRawText::OnShutdown();
}

double UiDataStorageNodeTimer::GetCurrentTime() const {
    return GetManager()->GetRealEpochSeconds();
}

int UiDataStorageNodeTimer::GetTimeRemaining() const {
    switch (mode) {
        case Mode::None: return 0;
        case Mode::Epoch: return std::max(0, Base::CeilToInt(endTime - GetCurrentTime()));
        case Mode::Duration:
        case Mode::Relative: return Base::TruncateToInt(endTime);
    }
    throw Base::InvalidOperationError("Unsupported mode: {}", Base::NameOf(mode));
}

std::string UiDataStorageNodeTimer::GetTimerText() const {
    const int remaining = GetTimeRemaining();
    if (remaining < 0) return {};
    const auto amounts = SplitIntoUnits(remaining);

    int largest = Days;
    while (largest < Seconds && amounts[largest] == 0) ++largest;
    int smallest = Seconds;
    while (mode == Mode::Duration && smallest > largest && amounts[smallest] == 0) --smallest;

    std::array<bool, UnitCount> shown{};
    std::fill(shown.begin() + largest, shown.begin() + smallest + 1, true);
    LimitUnits(shown[Days], shown[Hours], shown[Minutes], shown[Seconds]);

    std::string reading;
    for (int unit = Days; unit < UnitCount; ++unit) {
        if (shown[unit]) reading.append(std::to_string(amounts[unit])).append(unitEndings[unit]);
    }
    return reading;
}

void UiDataStorageNodeTimer::LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) const {
    if (unitLimit <= 0) return;
    int kept = 0;
    for (bool* shown : {&showDays, &showHours, &showMinutes, &showSeconds}) {
        if (*shown && ++kept > unitLimit) *shown = false;
    }
}

void UiDataStorageNodeTimer::FormatTextInto(const std::string& originalText, std::string& formatted) {
    if (disableAtZero && GetTimeRemaining() == 0)
        return UiDataStorageNodeRawText::FormatTextInto(originalText, formatted);
    UiDataStorageNodeRawText::FormatTextInto(GetTimerText(), formatted);
}

UpdateState UiDataStorageNodeTimer::OnUpdate() {
    if (endTime <= 0.0) return UpdateState::Updating;
    if (GetTimeRemaining() != previousTimeRemaining) {
        OnChanged.Raise();
        // A handler may have stopped the count, or closed the panel.
        if (!IsRegisteredForUpdate(UpdateType::Update)) return UpdateState::Updating;
        previousTimeRemaining = GetTimeRemaining();
    }
    if (GetCurrentTime() >= endTime) {
        ClearEndTime();
        OnEndTimeReached.Raise();
    }
    return UpdateState::Updating;
}

}  // namespace Quorbit::Ui
