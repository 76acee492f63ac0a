#pragma once

#include "base/date_time.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

/// A moment, in seconds since 1970 or from the local time now. Without one it is a plain text.
class UiDataStorageNodeDateTime : public UiDataStorageNodeRawText {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeDateTime>& type);

    IntegerValue time;
    BooleanValue relativeLocalTime;
    /// A pattern of Base::DateTime.
    std::string format;

protected:
    void FormatTextInto(const std::string& originalText, std::string& formatted) override;
};

/// A date in the culture's short form, with no regard to time zones.
class UiDataStorageNodeShortDate : public UiDataStorageNodeRawText {
public:
    void SetDate(double epochSeconds) { dateTime = Base::DateTime::FromEpochSeconds(epochSeconds); }
    void SetDate(Base::DateTime date) { dateTime = date; }
    std::string GetDateText() const;

    bool IsAssigned() const override { return true; }
    std::string GetAssignedText() override { return FormatText({}); }

protected:
    void FormatTextInto(const std::string&, std::string& formatted) override {
        UiDataStorageNodeRawText::FormatTextInto(GetDateText(), formatted);
    }

private:
    Base::DateTime dateTime;
};

/// A stopwatch reading: 05:07:120.
class UiDataStorageNodeTimeSpanText : public UiDataStorageNodeRawText {
public:
    enum class TimeMask { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, All = 7 };
    friend DESCRIBE_ENUM(TimeMask, None, Milliseconds, Seconds, Minutes, All)

    static void Describe(Base::TypeBuilder<UiDataStorageNodeTimeSpanText>& type);

    Base::TimeSpan GetDuration() const { return duration; }
    /// Also rewrites the text slot, so that its observers redraw.
    void SetDuration(Base::TimeSpan value);

    void AddMask(TimeMask mask);
    void ClearMask() { timeMask = TimeMask::None; }
    /// None is set only when nothing else is.
    bool IsSet(TimeMask mask) const;

protected:
    void FormatTextInto(const std::string& originalText, std::string& formatted) override;

private:
    TimeMask timeMask = TimeMask::All;
    Base::TimeSpan duration;
};

}  // namespace Quorbit::Ui
