/*
 * Records the clocks when the game pauses, and on return works out how long the player was away,
 * counts the session and hands out a reward for that time. OnPause drives both halves: Offline
 * writes the wall clock and the steady clock to the save, and Online reads them back through
 * GetSecondsAway. The length of the absence then goes two ways, uncapped to decide whether a new
 * session began and capped to work out the pay. The clocks of the last return are held in memory,
 * while the other times, days and counts live in the save manager's store under the keys below.
 */
#include "template/economy/idle_offline.h"

#include <limits>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "engine/core/services.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/data/sheets/data_storage.h"
#include "framework/utilities/time/steady_time.h"
#include "platform/sdk/local_notifications.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

// These strings are the names of values in players' saves. Changing one, even its spelling, leaves
// the stored value unread and brings the getter's default back.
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
// In seconds, 14400. It is the shortest delay before the notification that Offline schedules.
constexpr int EarliestOfflineNotification = 4 * IdleOffline::secondsPerHour;

}  // namespace

// The cast holds because the manager derives from this class, whose constructor is protected. It
// needs the manager's full definition, so it cannot move to the header, which only declares that
// class.
IdleTemplateGameManager& IdleOffline::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleOffline::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// The manager's overrides

void IdleTemplateGameManager::SetupNotifications() {
    BasicTemplateGameManager::SetupNotifications();
    RegisterNotificationChannel(OfflineNotificationChannel, "offline_name", "offline_description");
    RegisterNotificationChannel(TournamentNotificationChannel, "tournament_name", "tournament_description");
    // The spin channel is registered only when there are spins to tell of.
    if (!GetSpinList().empty()) RegisterNotificationChannel(SpinNotificationChannel, "spin_name", "spin_description");
}

void IdleTemplateGameManager::OnPause(bool paused) {
    BasicTemplateGameManager::OnPause(paused);
    // A pause or return before the scene is set up leaves the saved clocks as they were and pays
    // nothing.
    if (!GetSetupSceneComplete()) return;
    if (paused) {
        SaveBuildings();
        Offline();
    } else {
        Online();
    }
    // Runs after a pause and after a return alike. Each campaign counts for an hour: 3 campaigns
    // give 10800 seconds.
    SetCampaignOfflineTime(GetCampaignCount() * secondsPerHour);
}

// Going away and coming back

void IdleOffline::Offline() {
    auto& manager = Owner();
    manager.LogAccumulatedProduct();
    SetOfflineTime(manager.GetRealEpochSeconds());
    SetOfflineUptime(GetUptime());
    // The clocks are already noted by here, so an absence is still measured when no notification
    // can be scheduled.
    if (!manager.IsNotificationManagerInitialised()) return;

    const double delay = std::max(EarliestOfflineNotification, manager.GetMaximumCampaignOfflineTime());
    manager.ScheduleNotification(false, OfflineNotificationChannel, 0U, delay,
                                 {"offline_title", "offline_body", "default_small", "default_large"});
}

void IdleOffline::Online() {
    auto& manager = Owner();
    // Both clocks are read once and kept, so that GetDebugOffline can later repeat the same
    // measurement.
    onlineTime = manager.GetRealEpochSeconds();
    onlineUptime = GetUptime();
    const int rawDuration = GetSecondsAway(onlineTime, onlineUptime);
    const int duration = std::min(rawDuration, manager.GetMaximumCampaignOfflineTime());

    // Uses the uncapped time, so a low limit on paid time cannot hide a new session.
    if (rawDuration > TemplateAnalyticsManager::SessionTimeout) CountSession();
    // The dismissal waits if notifications are not ready yet. The lambda captures nothing, so it
    // does not depend on this object when it runs.
    manager.WhenNotificationManagerInitialised(
        [] { Engine::Service<Platform::ILocalNotifications>().DismissAllNotifications(); });
    if (duration > 0 && manager.GetBuildingsController()) AwardOfflineEarnings(duration, rawDuration);
}

/// The steady clock, which the player cannot set, counts unless a reboot has put it back.
int IdleOffline::GetSecondsAway(double time, double uptime) const {
    // Saved at 5000 and now 5600, the steady clock gives 600 seconds. After a reboot it may read
    // 40, which gives -4960, and the wall clock is used instead. The wall clock also decides when
    // the steady difference is under one second.
    const int steadySeconds = Base::TruncateToInt(uptime - GetOfflineUptime());
    return steadySeconds > 0 ? steadySeconds : Base::TruncateToInt(time - GetOfflineTime());
}

void IdleOffline::CountSession() {
    if (GetToday() == GetSessionDay()) {
        SetDailySessionCount(Base::SaturatingAdd(GetDailySessionCount(), 1));
        return;
    }
    // Must come before SetSessionDay, since it logs under the day still stored, the one that has
    // ended.
    LogMaximumCurrency();
    SetSessionDay(GetToday());
    SetDailySessionCount(1);
    SetDailyLaunchTime(Owner().GetRealEpochSeconds());
}

void IdleOffline::AwardOfflineEarnings(int duration, int rawDuration) {
    auto& manager = Owner();
    // The reward is only prepared here; nothing is paid until it is released.
    const auto reward = UpdateOfflineEarnings(duration);
    if (duration < GetMinimumOfflineTime() ||
        manager.GetAdvertManager()->DisplayingAdvert(IdleTemplateGameManager::AdType::VideoReward)) {
        // No dialog is raised on this path, so the reward is released at once.
        reward->Release(CurrencyAwardEffect::None);
    } else {
        // From here the listener has to release the reward.
        OfflineHasEnded.Raise(duration, reward, rawDuration, manager.GetMaximumCampaignOfflineTime());
        manager.SetHasBeenOffline(true);
    }
    manager.LogCurrencySource("Offline", TemplateAnalyticsManager::GetDurationId(duration), reward->GetAmount());
}

void IdleOffline::LogMaximumCurrency() {
    auto& manager = Owner();
    if (GetSessionDay() <= 0) return;
    // Days are numbered from the first launch: session day 20005 with first day 20000 is logged as
    // "5".
    const std::string day = std::to_string(Base::SaturatingSubtract(GetSessionDay(), GetFirstLaunchDay()));
    manager.GetAnalyticsManager()->LogDesignEvent(manager.GetMaximumDailyCurrency(), {"MaxCurrency", day});
    manager.GetAnalyticsManager()->LogDesignEvent(manager.GetMaximumDailyHardCurrency(), {"MaxHardCurrency", day});
    // The new day's maxima start from the present balances, not from zero, as what the player
    // already holds counts towards them.
    manager.SetMaximumDailyCurrency(manager.GetCurrency());
    manager.SetMaximumDailyHardCurrency(manager.GetHardCurrency());
}

// Clocks and days

double IdleOffline::GetUptime() const {
    return Quorbit::SteadyTime::GetNow();
}

int IdleOffline::GetToday() const {
    // The division drops the part of the day: second 172799 is in day 1, and second 172800 starts
    // day 2.
    return Owner().GetEpochSeconds() / secondsPerDay;
}

// Saved state

double IdleOffline::GetOfflineTime() const {
    const auto& manager = Owner();
    const std::optional<int> legacy = manager.GetSaveGameManager()->GetNullableInt(LegacyOfflineTimeKey);
    // The newer key wins, then the older one. With neither, the present time is given, so the
    // absence measures as none.
    return manager.GetSaveGameManager()->GetDouble(OfflineTimeKey, legacy ? *legacy : manager.GetRealEpochSeconds());
}

void IdleOffline::SetOfflineTime(double value) {
    Owner().GetSaveGameManager()->SetDouble(OfflineTimeKey, value);
}

double IdleOffline::GetOfflineUptime() const {
    // Without a saved value the difference comes to about zero, which sends GetSecondsAway to the
    // wall clock.
    return Owner().GetSaveGameManager()->GetDouble(OfflineUptimeKey, GetUptime());
}

void IdleOffline::SetOfflineUptime(double value) {
    Owner().GetSaveGameManager()->SetDouble(OfflineUptimeKey, value);
}

int IdleOffline::GetFirstLaunchDay() const {
    // Until a first day is stored this is today, and GetDaysPlayed gives 0.
    return Owner().GetSaveGameManager()->GetInt(FirstLaunchDayKey, GetToday());
}

int IdleOffline::GetDaysPlayed() const {
    return Base::SaturatingSubtract(GetToday(), GetFirstLaunchDay());
}

void IdleOffline::SetFirstLaunchDay(int value) {
    Owner().GetSaveGameManager()->SetInt(FirstLaunchDayKey, value);
}

int IdleOffline::GetSessionDay() const {
    return Owner().GetSaveGameManager()->GetInt(SessionDayKey);
}

void IdleOffline::SetSessionDay(int value) {
    Owner().GetSaveGameManager()->SetInt(SessionDayKey, value);
}

int IdleOffline::GetDailySessionCount() const {
    return Owner().GetSaveGameManager()->GetInt(DailySessionCountKey);
}

void IdleOffline::SetDailySessionCount(int value) {
    Owner().GetSaveGameManager()->SetInt(DailySessionCountKey, value);
}

double IdleOffline::GetDailyLaunchTime() const {
    return Owner().GetSaveGameManager()->GetDouble(DailyLaunchTimeKey, Owner().GetRealEpochSeconds());
}

void IdleOffline::SetDailyLaunchTime(double value) {
    Owner().GetSaveGameManager()->SetDouble(DailyLaunchTimeKey, value);
}

std::optional<int> IdleOffline::GetDebugMinimumOfflineTime() const {
    return Owner().GetSaveGameManager()->GetNullableInt(DebugMinimumOfflineTimeKey);
}

void IdleOffline::SetDebugMinimumOfflineTime(std::optional<int> value) {
    Owner().GetSaveGameManager()->SetNullableInt(DebugMinimumOfflineTimeKey, value);
}

// Rewards

int IdleOffline::GetMinimumOfflineTime() const {
    // A debug value, when set, replaces the one from the globals, even if it is larger.
    return GetDebugMinimumOfflineTime().value_or(Owner().GetGlobals().minimumOfflineTime);
}

double IdleOffline::GetOfflineReward(double duration) const {
    return duration * OfflineEarningsPerSecond * Owner().GetGlobals().offlineEarningsModifier;
}

double IdleOffline::GetMaximumOfflineReward() const {
    return GetOfflineReward(Owner().GetGlobals().maximumOfflineTime);
}

double IdleOffline::GetMaximumManagedOfflineReward() const {
    return GetOfflineReward(Owner().GetGlobals().maximumManagedOfflineTime);
}

std::optional<double> IdleOffline::GetManagedOfflineReward() const {
    const auto& manager = Owner();
    // Measures up to the present moment, not to the last return, and caps with a different limit
    // from the one in Online.
    const int duration =
        std::min(GetSecondsAway(manager.GetRealEpochSeconds(), GetUptime()), manager.GetMaximumOfflineTime());
    return duration < 1 ? std::nullopt : std::optional(GetOfflineReward(duration));
}

/// Over the areas of the modifier sheet, in row order, which holds each area once.
double IdleOffline::GetOfflineRewardWithoutDaily(double duration) const {
    constexpr double OfflineShare = 0.4;
    const auto& manager = Owner();
    double reward = 0;
    for (const auto& [name, row] : manager.GetAreaModifiers()) {
        // Locked areas add nothing. For 100.9 seconds and two unlocked areas worth 2 and 3, the
        // sum is 200 + 300, and the share makes it 200. The flat offline rate plays no part.
        if (manager.GetAreaUnlocked(name))
            reward += Base::TruncateToInt(duration) * manager.GetProductValueWithoutDaily(name);
    }
    return reward * OfflineShare;
}

std::shared_ptr<DeferredCurrencyChange> IdleOffline::UpdateOfflineEarnings(int duration) {
    return DeferredCurrencyChange::Create(Engine::Handle<IdleTemplateGameManager>(&Owner()),
                                          GetOfflineReward(duration));
}

int IdleOffline::GetDurationFromCurrencyAmount(double amount) const {
    const double seconds = amount / GetOfflineReward(1);
    // While the reward for one second is zero, a positive amount divides to infinity, which has no
    // int value; the lowest int stands for it.
    return std::isinf(seconds) ? std::numeric_limits<int>::min() : Base::TruncateToInt(seconds);
}

int IdleOffline::ConvertTimeToHardCurrency(int duration) const {
    const int secondsForOne = Owner().GetGlobals().offlineDurationForOneHardCurrency;
    // Rounds down but never below 1: at 600 seconds for one, 3600 gives 6 and 599 gives 1. The
    // check also keeps a zero setting from being divided by.
    return secondsForOne > 0 ? std::max(duration / secondsForOne, 1) : 1;
}

// Debug read-outs

double IdleOffline::GetDebugTimeTotal() const {
    return Owner().GetRealEpochSeconds();
}

double IdleOffline::GetDebugTimeSinceOffline() const {
    // Wall clock only, so it can differ from GetSecondsAway, which prefers the steady clock.
    return Owner().GetRealEpochSeconds() - GetOfflineTime();
}

double IdleOffline::GetDebugTimeSinceOnline() const {
    return Owner().GetRealEpochSeconds() - onlineTime;
}

}  // namespace Template
