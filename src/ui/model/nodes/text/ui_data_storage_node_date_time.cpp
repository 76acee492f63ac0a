#include "ui/model/nodes/text/ui_data_storage_node_date_time.h"

#include "base/number_format.h"
#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "framework/data/localisation/locale.h"

namespace Quorbit::Ui {

void UiDataStorageNodeDateTime::Describe(Base::TypeBuilder<UiDataStorageNodeDateTime>& type) {
    using Self = UiDataStorageNodeDateTime;
    type.Extends<UiDataStorageNodeRawText>()
        .Field("time", &Self::time)
        .Field("relativeLocalTime", &Self::relativeLocalTime)
        .Field("format", &Self::format);
}

void UiDataStorageNodeDateTime::FormatTextInto(const std::string& originalText, std::string& formatted) {
    const bool isRelative = relativeLocalTime.GetValueOr(false);
    if (!isRelative && !time.IsAssigned()) return UiDataStorageNodeRawText::FormatTextInto(originalText, formatted);

    const Base::DateTime origin = isRelative ? Engine::Service<Engine::Clock>().GetLocalNow() : Base::DateTime::Epoch();
    UiDataStorageNodeRawText::FormatTextInto(
        origin.AddSeconds(time.GetValueOr(0)).Format(format, Locale::GetCultureInfo()), formatted);
}

std::string UiDataStorageNodeShortDate::GetDateText() const {
    return dateTime.Format("d", Locale::GetCultureInfo());
}

void UiDataStorageNodeTimeSpanText::Describe(Base::TypeBuilder<UiDataStorageNodeTimeSpanText>& type) {
    type.Extends<UiDataStorageNodeRawText>().Field("timeMask", &UiDataStorageNodeTimeSpanText::timeMask);
}

void UiDataStorageNodeTimeSpanText::SetDuration(Base::TimeSpan value) {
    duration = value;
    if (!text.IsAssigned()) return;
    std::string held = text.GetValue();
    text.Unset();
    text.SetValue(std::move(held));
}

void UiDataStorageNodeTimeSpanText::AddMask(TimeMask mask) {
    timeMask = static_cast<TimeMask>(static_cast<int>(timeMask) | static_cast<int>(mask));
}

bool UiDataStorageNodeTimeSpanText::IsSet(TimeMask mask) const {
    if (mask == TimeMask::None) return timeMask == TimeMask::None;
    return (static_cast<int>(timeMask) & static_cast<int>(mask)) == static_cast<int>(mask);
}

void UiDataStorageNodeTimeSpanText::FormatTextInto(const std::string&, std::string& formatted) {
    const std::pair<TimeMask, int> fields[] = {{TimeMask::Minutes, duration.GetMinutes()},
                                               {TimeMask::Seconds, duration.GetSeconds()},
                                               {TimeMask::Milliseconds, duration.GetMilliseconds()}};
    std::string reading;
    bool followsField = false;
    for (const auto& [mask, value] : fields) {
        if (IsSet(mask)) reading.append(followsField ? ":" : "").append(Base::FormatNumber(value, "00"));
        followsField = IsSet(mask);
    }
    UiDataStorageNodeRawText::FormatTextInto(reading, formatted);
}

}  // namespace Quorbit::Ui
