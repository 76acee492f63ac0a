#pragma once

#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

/// A length of time as "1h 2m 5s", which can count down to a moment on the wall clock.
class UiDataStorageNodeTimer : public UiDataStorageNodeRawText {
public:
    /// Only Epoch counts. Duration leaves out the zeros at the end of the text.
    enum class Mode { None, Epoch, Duration, Relative };
    friend DESCRIBE_ENUM(Mode, None, Epoch, Duration, Relative)

    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeTimer>& type);

    Mode GetTimerMode() const { return mode; }
    void SetTimerMode(Mode value);

    void SetEndTime(double epochSeconds) { Set(epochSeconds, Mode::Epoch); }
    void SetDuration(int seconds) { Set(seconds, Mode::Duration); }
    void SetTimeRemaining(int seconds) { Set(seconds, Mode::Relative); }
    void ClearEndTime() { SetTimeRemaining(0); }

    double GetCurrentTime() const;
    int GetTimeRemaining() const;
    std::string GetTimerText() const;
    /// Keeps only the largest `unitLimit` of the units that are shown.
    void LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) const;

    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override { return FormatText({}); }
    void OnShutdown() override;

    /// 1, 2 or 3; anything else is no limit.
    int unitLimit = 0;
    /// Shows the plain text in place of "0s".
    bool disableAtZero = false;

    Base::Event<> OnEndTimeReached;
    /// The remaining whole seconds have changed while counting.
    Base::Event<> OnChanged;

protected:
    void FormatTextInto(const std::string& originalText, std::string& formatted) override;
    UpdateState OnUpdate() override;

private:
    void Set(double time, Mode newMode);
    void StopCounting();

    Mode mode = Mode::None;
    double endTime = 0.0;
    int previousTimeRemaining = 0;
};

}  // namespace Quorbit::Ui
