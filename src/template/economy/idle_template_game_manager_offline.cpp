/*
 * Measures how long the player was away and turns the absence into a currency reward, a session
 * count and notifications. OnPause drives it: Offline writes the wall clock and the steady clock
 * to the save, and Online reads both back to work out the seconds away. The capped duration sets
 * the reward, while the uncapped one decides whether a new session has begun. Because the times
 * live in the save game, the sum still works after the app has been closed and started again.
 */
#include <limits>

#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/time/steady_time.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

// These strings name values in the player's save, so changing a spelling makes existing saves read
// as though the value had never been set.
constexpr std::string_view OfflineTimeKey = "IdleGameManager_OfflineRealTime";
/// Older versions kept whole seconds here.
constexpr std::string_view LegacyOfflineTimeKey = "IdleGameManager_OfflineTime";
constexpr std::string_view OfflineUptimeKey = "IdleGameManager_OfflineUptime";
constexpr std::string_view FirstLaunchDayKey = "IdleGameManager_FirstLaunchDay";
constexpr std::string_view SessionDayKey = "IdleGameManager_SessionDay";
constexpr std::string_view DailySessionCountKey = "IdleGameManager_DailySessionCount";
constexpr std::string_view DailyLaunchTimeKey = "IdleGameManager_DailyLaunchTime";
constexpr std::string_view DebugMinimumOfflineTimeKey = "IdleGameManager_DebugMimimumOfflineTime";

/// The camp earns nothing while the player is away.
constexpr double OfflineEarningsPerSecond = 0;
constexpr int EarliestOfflineNotification = 4 * IdleTemplateGameManager::secondsPerHour;

}  // namespace

void IdleTemplateGameManager::SetupNotifications() {
    BasicTemplateGameManager::SetupNotifications();
    RegisterNotificationChannel(OfflineNotificationChannel, "offline_name", "offline_description");
    RegisterNotificationChannel(TournamentNotificationChannel, "tournament_name", "tournament_description");
    if (!GetSpinList().empty()) RegisterNotificationChannel(SpinNotificationChannel, "spin_name", "spin_description");
}

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    // Until the scene is set up neither branch runs, so an early pause cannot overwrite the stored
    // leaving time before Online has measured from it.
    if (!setupSceneComplete) return;
    paused ? Offline() : Online();
    SetCampaignOfflineTime(GetCampaignCount() * secondsPerHour);
}

void IdleTemplateGameManager::Offline() {
    SaveBuildings();
    LogAccumulatedProduct();
    SetOfflineTime(GetRealEpochSeconds());
    SetOfflineUptime(GetUptime());
    if (!IsNotificationManagerInitialised()) return;

    // The delay is at least four hours, and longer if the campaign limit is: a limit of six hours
    // gives a delay of six.
    const double delay = std::max(EarliestOfflineNotification, GetMaximumCampaignOfflineTime());
    ScheduleNotification(false, OfflineNotificationChannel, 0U, delay,
                         {"offline_title", "offline_body", "default_small", "default_large"});
}

void IdleTemplateGameManager::Online() {
    onlineTime = GetRealEpochSeconds();
    onlineUptime = GetUptime();
    const int rawDuration = GetSecondsAway(onlineTime, onlineUptime);
    // Only the reward is capped. Away for ten hours with a limit of two, duration is 7200 while
    // rawDuration stays 36000 for the session test and the listeners.
    const int duration = std::min(rawDuration, GetMaximumCampaignOfflineTime());

    if (rawDuration > TemplateAnalyticsManager::SessionTimeout) CountSession();
    WhenNotificationManagerInitialised([] { GetGameNotificationsManager().DismissAllNotifications(); });
    if (duration > 0 && buildingsController) AwardOfflineEarnings(duration, rawDuration);
}

/// The steady clock, which the player cannot set, counts unless a reboot has put it back.
int IdleTemplateGameManager::GetSecondsAway(double time, double uptime) const {
    // After a reboot, a saved uptime of 5000 and a current one of 200 give -4800, so the wall
    // clock is used. That difference can itself be negative if the clock has been put back, and
    // Online then awards nothing.
    const int steadySeconds = Base::TruncateToInt(uptime - GetOfflineUptime());
    return steadySeconds > 0 ? steadySeconds : Base::TruncateToInt(time - GetOfflineTime());
}

void IdleTemplateGameManager::CountSession() {
    if (GetToday() == GetSessionDay()) {
        SetDailySessionCount(Base::SaturatingAdd(GetDailySessionCount(), 1));
        return;
    }
    // This must come before SetSessionDay, because it labels the finished day's maxima with the
    // session day still in the save.
    LogMaximumCurrency();
    SetSessionDay(GetToday());
    SetDailySessionCount(1);
    SetDailyLaunchTime(GetRealEpochSeconds());
}

void IdleTemplateGameManager::AwardOfflineEarnings(int duration, int rawDuration) {
    const auto reward = UpdateOfflineEarnings(duration);
    // A short absence, or a return while a reward video is displayed, releases the reward at once
    // with no effect. Otherwise the listeners receive it unreleased, and the flag set here lets
    // ShowDialog offer Discord later.
    if (duration < GetMinimumOfflineTime() || GetAdvertManager()->DisplayingAdvert(AdType::VideoReward)) {
        reward->Release(CurrencyAwardEffect::None);
    } else {
        OfflineHasEnded.Raise(duration, reward, rawDuration, GetMaximumCampaignOfflineTime());
        SetHasBeenOffline(true);
    }
    LogCurrencySource("Offline", TemplateAnalyticsManager::GetDurationId(duration), reward->GetAmount());
}

void IdleTemplateGameManager::LogMaximumCurrency() {
    if (GetSessionDay() <= 0) return;
    // The label counts days from the first launch: a first launch on day 100 and a session on day
    // 103 give "3".
    const std::string day = std::to_string(Base::SaturatingSubtract(GetSessionDay(), GetFirstLaunchDay()));
    GetAnalyticsManager()->LogDesignEvent(GetMaximumDailyCurrency(), {"MaxCurrency", day});
    GetAnalyticsManager()->LogDesignEvent(GetMaximumDailyHardCurrency(), {"MaxHardCurrency", day});
    SetMaximumDailyCurrency(GetCurrency());
    SetMaximumDailyHardCurrency(GetHardCurrency());
}

double IdleTemplateGameManager::GetUptime() const {
    return Quorbit::SteadyTime::GetNow();
}

double IdleTemplateGameManager::GetOfflineTime() const {
    const std::optional<int> legacy = GetSaveGameManager()->GetNullableInt(LegacyOfflineTimeKey);
    // An older save supplies its whole seconds. With neither value the present time is used, which
    // makes the wall-clock absence about zero.
    return GetSaveGameManager()->GetDouble(OfflineTimeKey, legacy ? *legacy : GetRealEpochSeconds());
}

void IdleTemplateGameManager::SetOfflineTime(double value) {
    GetSaveGameManager()->SetDouble(OfflineTimeKey, value);
}

double IdleTemplateGameManager::GetOfflineUptime() const {
    // A save without an uptime yields the current one, so the steady difference is not positive
    // and GetSecondsAway turns to the wall clock.
    return GetSaveGameManager()->GetDouble(OfflineUptimeKey, GetUptime());
}

void IdleTemplateGameManager::SetOfflineUptime(double value) {
    GetSaveGameManager()->SetDouble(OfflineUptimeKey, value);
}

int IdleTemplateGameManager::GetFirstLaunchDay() const {
    return GetSaveGameManager()->GetInt(FirstLaunchDayKey, GetToday());
}

void IdleTemplateGameManager::SetFirstLaunchDay(int value) {
    GetSaveGameManager()->SetInt(FirstLaunchDayKey, value);
}

int IdleTemplateGameManager::GetSessionDay() const {
    return GetSaveGameManager()->GetInt(SessionDayKey);
}

void IdleTemplateGameManager::SetSessionDay(int value) {
    GetSaveGameManager()->SetInt(SessionDayKey, value);
}

int IdleTemplateGameManager::GetDailySessionCount() const {
    return GetSaveGameManager()->GetInt(DailySessionCountKey);
}

void IdleTemplateGameManager::SetDailySessionCount(int value) {
    GetSaveGameManager()->SetInt(DailySessionCountKey, value);
}

double IdleTemplateGameManager::GetDailyLaunchTime() const {
    return GetSaveGameManager()->GetDouble(DailyLaunchTimeKey, GetRealEpochSeconds());
}

void IdleTemplateGameManager::SetDailyLaunchTime(double value) {
    GetSaveGameManager()->SetDouble(DailyLaunchTimeKey, value);
}

std::optional<int> IdleTemplateGameManager::GetDebugMinimumOfflineTime() const {
    return GetSaveGameManager()->GetNullableInt(DebugMinimumOfflineTimeKey);
}

void IdleTemplateGameManager::SetDebugMinimumOfflineTime(std::optional<int> value) {
    GetSaveGameManager()->SetNullableInt(DebugMinimumOfflineTimeKey, value);
}

int IdleTemplateGameManager::GetMinimumOfflineTime() const {
    return GetDebugMinimumOfflineTime().value_or(GetGlobals().minimumOfflineTime);
}

double IdleTemplateGameManager::GetOfflineReward(double duration) const {
    return duration * OfflineEarningsPerSecond * GetGlobals().offlineEarningsModifier;
}

std::optional<double> IdleTemplateGameManager::GetManagedOfflineReward() const {
    // The cap here depends on owning the manager, unlike the campaign limit that Online uses. An
    // absence under one whole second gives no value rather than a reward of zero.
    const int duration = std::min(GetSecondsAway(GetRealEpochSeconds(), GetUptime()), GetMaximumOfflineTime());
    return duration < 1 ? std::nullopt : std::optional(GetOfflineReward(duration));
}

double IdleTemplateGameManager::GetOfflineRewardWithoutDaily(double duration) const {
    constexpr double OfflineShare = 0.4;
    double reward = 0;
    // Each unlocked area adds whole seconds times its product value, and the total is then cut to
    // 40 per cent: 100.9 seconds at a value of 5 give 500, then 200.
    for (const auto& [name, row] : areaModifyMap) {
        if (GetAreaUnlocked(name)) reward += Base::TruncateToInt(duration) * GetProductValueWithoutDaily(name);
    }
    return reward * OfflineShare;
}

std::shared_ptr<DeferredCurrencyChange> IdleTemplateGameManager::UpdateOfflineEarnings(int duration) {
    return DeferredCurrencyChange::Create(this, GetOfflineReward(duration));
}

int IdleTemplateGameManager::GetDurationFromCurrencyAmount(double amount) const {
    const double seconds = amount / GetOfflineReward(1);
    // At a rate of zero a positive amount divides to infinity, which no int can hold, so the
    // smallest int is returned in its place.
    return std::isinf(seconds) ? std::numeric_limits<int>::min() : Base::TruncateToInt(seconds);
}

int IdleTemplateGameManager::ConvertTimeToHardCurrency(int duration) const {
    const int secondsForOne = GetGlobals().offlineDurationForOneHardCurrency;
    // Division drops the remainder, but the price is at least one: at 600 seconds each, 1500 costs
    // 2 and 300 costs 1. A setting of zero or less also gives 1, which avoids dividing by zero.
    return secondsForOne > 0 ? std::max(duration / secondsForOne, 1) : 1;
}

}  // namespace Template
