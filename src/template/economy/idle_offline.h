#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "template/economy/deferred_change.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's time away: the clocks at the last pause and return, the sessions of each day, the days since the
/// first launch, and the offline reward with its dialog. The manager derives from it.
class IdleOffline {
public:
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondsPerDay = 86400;
    static constexpr const char* OfflineNotificationChannel = "offline";
    static constexpr const char* TournamentNotificationChannel = "tournament";
    static constexpr const char* SpinNotificationChannel = "spin";
    static constexpr int MinimumOfflineNotificationTime = 0;

    /// Measures the time since the last pause, counts the session and hands out the offline reward.
    void Online();

    /// The wall clock and the steady clock at the last pause, and at the last return.
    double GetOfflineTime() const;
    void SetOfflineTime(double value);
    double GetOfflineUptime() const;
    void SetOfflineUptime(double value);
    double GetOnlineTime() const { return onlineTime; }
    void SetOnlineTime(double value) { onlineTime = value; }
    double GetOnlineUptime() const { return onlineUptime; }
    void SetOnlineUptime(double value) { onlineUptime = value; }
    double GetUptime() const;

    /// Days are counted in UTC from the epoch.
    int GetToday() const;
    int GetFirstLaunchDay() const;
    void SetFirstLaunchDay(int value);
    /// Saturates, for a first day read from a damaged save.
    int GetDaysPlayed() const;
    int GetSessionDay() const;
    void SetSessionDay(int value);
    int GetDailySessionCount() const;
    void SetDailySessionCount(int value);
    double GetDailyLaunchTime() const;
    void SetDailyLaunchTime(double value);
    void LogMaximumCurrency();
    void CheckDailyNotification() {}

    /// A shorter absence is paid without a dialog.
    int GetMinimumOfflineTime() const;
    std::optional<int> GetDebugMinimumOfflineTime() const;
    void SetDebugMinimumOfflineTime(std::optional<int> value);
    /// Pays every absence through the dialog; the value is ignored.
    void SetDebugRemoveMinimumOfflineTime(bool) { SetDebugMinimumOfflineTime(1); }
    void SetDebugRestoreMinimumOfflineTime(bool) { SetDebugMinimumOfflineTime(std::nullopt); }

    double GetOfflineReward(double duration) const;
    double GetMaximumOfflineReward() const;
    double GetMaximumManagedOfflineReward() const;
    /// For the time since the last pause; none when that is under a second.
    std::optional<double> GetManagedOfflineReward() const;
    double GetOfflineRewardWithoutDaily(double duration) const;
    virtual std::shared_ptr<DeferredCurrencyChange> UpdateOfflineEarnings(int duration);
    int GetDurationFromCurrencyAmount(double amount) const;
    int ConvertTimeToHardCurrency(int duration) const;

    int GetDebugOffline() const { return GetSecondsAway(onlineTime, onlineUptime); }
    double GetDebugTimeTotal() const;
    double GetDebugTimeOffline() const { return onlineTime - GetOfflineTime(); }
    double GetDebugTimeSinceOffline() const;
    double GetDebugTimeSinceOnline() const;
    double GetDebugUptimeTotal() const { return GetUptime(); }
    double GetDebugUptimeOffline() const { return onlineUptime - GetOfflineUptime(); }
    double GetDebugUptimeSinceOffline() const { return GetUptime() - GetOfflineUptime(); }
    double GetDebugUptimeSinceOnline() const { return GetUptime() - onlineUptime; }

    /// Such as "1d 1h 1m 1s". A limit of 1 to 3 keeps that many units, from the largest. In idle_time_text.cpp.
    static std::string GetTimerText(int timeRemaining, int unitLimit = 0);
    static void LimitUnits(int unitLimit, bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds);

    /// The seconds that are paid, the reward for the listener to release, the seconds away, and the most that is paid.
    Base::Event<int, std::shared_ptr<DeferredCurrencyChange>, int, int> OfflineHasEnded;

protected:
    IdleOffline() = default;
    ~IdleOffline() = default;

    /// Notes the clocks at a pause, and tells of the reward to come.
    void Offline();

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    int GetSecondsAway(double time, double uptime) const;
    void CountSession();
    void AwardOfflineEarnings(int duration, int rawDuration);

    double onlineTime = 0;
    double onlineUptime = 0;
};

}  // namespace Template
