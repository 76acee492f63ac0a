/*
 * Measures sessions and play time from launches, pauses and resumes, and keeps the results in the
 * save game so that they outlast the run. OnInitialise reports the session and stamps its start.
 * Each pause adds the foreground period to the totals and stamps the end, and each resume decides
 * whether a new session has begun before it stamps a new start. The stored start and end times
 * link these steps, so they must be read before they are overwritten. Wall-clock time is used for
 * what is stored, and steady time for the length of a pause within a run.
 */
#include "services/telemetry/analytics/template_analytics_manager.h"

#include <algorithm>

#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "framework/utilities/time/steady_time.h"
#include "services/telemetry/analytics/analytics_host.h"

namespace Template {
namespace {

// These strings are the names under which values are stored. Changing one makes the value in
// existing saves unreachable.
constexpr std::string_view FirstLaunchKey = "Analytics_First_Launch";
constexpr std::string_view SessionCountKey = "Analytics_Session_Count";
constexpr std::string_view MonetisationSessionCountKey = "Analytics_Monetisation_Session_Count";
// These three have never had the prefix, and stored games rely on it.
constexpr std::string_view SessionStartTimeKey = "SessionStartTime";
constexpr std::string_view SessionEndTimeKey = "SessionEndTime";
constexpr std::string_view SessionTotalDurationKey = "SessionTotalDuration";
constexpr std::string_view TotalPlayDurationKey = "Analytics_TotalPlayDuration";
constexpr std::string_view TotalOnlineSecondsKey = "Analytics_TotalOnlineSeconds";
constexpr std::string_view AchievementCountKey = "Analytics_Achievement_Count";
constexpr std::string_view CurrentChapterKey = "Analytics_CurrentChapter";
// Completed with the name of an UpgradeType member, as in "Analytics_UpgradeSeconds_Epic", so
// renaming a member also changes its key.
constexpr std::string_view UpgradeSecondsKeyPrefix = "Analytics_UpgradeSeconds_";

// Callers dereference the result at once, so they rely on the initialiser being an IAnalyticsHost.
Engine::Handle<IAnalyticsHost> GetHost(const Quorbit::BaseManager& manager) {
    return manager.GetInitialiser().Cast<IAnalyticsHost>();
}

}  // namespace

void TemplateAnalyticsManager::Describe(Base::TypeBuilder<TemplateAnalyticsManager>& type) {
    type.Extends<AnalyticsManager>();
}

Quorbit::SaveGameManager& TemplateAnalyticsManager::GetSaveGame() const {
    return *GetInitialiser().Cast<Quorbit::SceneInitialiser>()->GetSaveGameManager();
}

int TemplateAnalyticsManager::Increment(std::string_view key) {
    // The sum saturates, so a counter at the largest int stays there instead of wrapping to a
    // negative number.
    const int count = Base::SaturatingAdd(GetSaveGame().GetInt(key), 1);
    GetSaveGame().SetInt(key, count);
    return count;
}

// Lifecycle

void TemplateAnalyticsManager::OnInitialise() {
    AnalyticsManager::OnInitialise();
    auto& save = GetSaveGame();
    // One reading of the clock serves the whole start of the session.
    const double now = GetRealEpochSeconds();
    // The key's presence marks an earlier launch. Its value is the launch time in whole seconds,
    // from which GetSecondsSinceFirstLaunch counts.
    if (!save.HasKey(FirstLaunchKey)) {
        LogFirstLaunch();
        save.SetInt(FirstLaunchKey, Base::TruncateToInt(now));
        // Saved straight away, so that a run cut short soon after does not report a first launch
        // again.
        save.Save();
    }
    // Counted before LogSession, which needs the new number. During LogFirstLaunch above,
    // GetSessionCount still gives the old one.
    const int session = Increment(SessionCountKey);

    safeExperimentMap.Clear();
    advertRequestTime.clear();
    advertRequestedSet.clear();
    advertFailedSet.clear();

    // A first launch has neither time stored, and so reports 0 for both.
    const double lastStart = save.GetDouble(SessionStartTimeKey, now);
    const double lastEnd = save.GetDouble(SessionEndTimeKey, now);
    LogSession(session, now - lastEnd, lastEnd - lastStart);
    // Comes last, because it replaces the start time from which the previous session's length was
    // just worked out.
    SetSessionStartTime(now);
}

void TemplateAnalyticsManager::OnActivate(bool firstActivation) {
    AnalyticsManager::OnActivate(firstActivation);
    // The callback holds a handle and tests it, so a link that arrives after the manager has gone
    // is ignored. The connection is kept so that OnDeactivate can end it, and every activation
    // registers anew.
    deepLinkConnection = GetHost(*this)->RegisterDeepLinkAction(
        [self = Engine::Handle<TemplateAnalyticsManager>(this)](const Platform::Url& uri, bool first) {
            if (self) self->LogDeepLink(uri, first);
        });
}

void TemplateAnalyticsManager::OnDeactivate() {
    deepLinkConnection.Disconnect();
    AnalyticsManager::OnDeactivate();
}

void TemplateAnalyticsManager::OnPause(bool paused) {
    AnalyticsManager::OnPause(paused);
    paused ? EnterBackground() : EnterForeground();
}

void TemplateAnalyticsManager::EnterBackground() {
    applicationPauseTime = Quorbit::SteadyTime::GetNow();
    const double now = GetRealEpochSeconds();
    // With no stored start the period is 0. The lower bound of 0 keeps a device clock that was set
    // back from reducing the totals.
    const double period = std::max(0.0, now - GetSaveGame().GetDouble(SessionStartTimeKey, now));

    // Adds to the stored value, not to GetTotalOnlineSeconds, which already includes the running
    // period and would count it twice.
    SetTotalOnlineSeconds(GetSaveGame().GetDouble(TotalOnlineSecondsKey) + period);
    SetSessionEndTime(now);
    const double oldTotal = GetTotalPlayDuration();
    const double newTotal = oldTotal + period;
    SetTotalPlayDuration(newTotal);
    for (const auto milestone : Base::ValuesOf<Quorbit::Analytics::TotalPlayTime>()) {
        const auto seconds = static_cast<double>(milestone);
        // The range excludes the old total and includes the new one, so a milestone is logged once
        // as the total passes it. Going from 590 to 610 logs one at 600, and the next pause starts
        // from 610 and does not. One long period can log several.
        if (oldTotal < seconds && seconds <= newTotal) LogTotalPlayTime(milestone);
    }
}

// The time in the background is measured on the steady clock, which the player cannot set.
void TemplateAnalyticsManager::EnterForeground() {
    const double timeAway = Quorbit::SteadyTime::GetNow() - applicationPauseTime;
    const double now = GetRealEpochSeconds();
    // An absence of exactly 60 seconds still continues the session.
    if (timeAway > SessionTimeout) {
        // Raised before the counter and the stored times change, so listeners still see the values
        // of the session that ended.
        sessionEndedEvent.Raise();
        const int session = Increment(SessionCountKey);
        sessionGameCount = 0;
        const double lastEnd = GetSaveGame().GetDouble(SessionEndTimeKey, now);
        // The length passed on is that of the last foreground period, since every resume moves the
        // start. With a start at 1000, a pause at 1100, a resume at 1130 and a pause at 1200, it
        // is 70.
        LogSession(session, timeAway, lastEnd - GetSaveGame().GetDouble(SessionStartTimeKey, now));
    }
    // Done after short absences too, so that background time never enters the next period.
    SetSessionStartTime(now);
}

void TemplateAnalyticsManager::LogSession(int session, double timeAway, double previousLength) {
    // The limit is exclusive: session 249 is the last one reported. Later sessions still count
    // towards the monetisation average.
    if (session < MaximumSessionLogCount) LogDesignEvent(timeAway, {"Session", std::to_string(session)});
    CountMonetisationSession(previousLength);
}

// Only sessions longer than a second count. The average is taken at the tenth, over the nine before it.
void TemplateAnalyticsManager::CountMonetisationSession(double previousLength) {
    // Written as a negation so that NaN is refused as well, along with the 0 of a first launch and
    // negative lengths from a clock set back.
    if (!(previousLength > 1)) return;
    const int count = GetMonetisationSessionCount();
    SetMonetisationSessionCount(Base::SaturatingAdd(count, 1));
    // The count was read before it was raised, so 9 here means that the tenth session is being
    // counted.
    if (count == MonetisationSessionLogCount - 1) {
        const double average = GetSessionTotalDuration() / MonetisationSessionLogCount;
        // Takes the first entry that is strictly below the average. An average of 130 passes over
        // 3600, 1800, 600 and 180 and gives "avgsession_120", while exactly 120 gives
        // "avgsession_90". An average of 0 or less matches nothing.
        const auto* group = std::ranges::find_if(MonetisationSessionLengthGroupList,
                                                 [average](int seconds) { return average > seconds; });
        if (group != MonetisationSessionLengthGroupList.end())
            LogMonetisationEvent("avgsession_" + std::to_string(*group));
    }
    // Added after the average is taken, so the session being counted is not part of it.
    SetSessionTotalDuration(GetSessionTotalDuration() + previousLength);
}

// What AnalyticsManager asks of its vocabulary

std::string TemplateAnalyticsManager::GetPlayerId() const {
    return GetHost(*this)->GetDeviceId();
}

void TemplateAnalyticsManager::AddCommonParameters(EventData& eventData) const {
    // Read at the time of the call, so an event carries the number of the session that is current
    // then.
    eventData.Set("Session_Count", GetSessionCount());
}

void TemplateAnalyticsManager::OnDeepLink(const std::string& deepLink) {
    GetHost(*this)->RegisterDeepLink(deepLink);
}

// Stored counters and times

int TemplateAnalyticsManager::GetSecondsSinceFirstLaunch() const {
    const auto& save = GetSaveGame();
    if (!save.HasKey(FirstLaunchKey)) return 0;
    return Base::SaturatingSubtract(GetEpochSeconds(), save.GetInt(FirstLaunchKey));
}

int TemplateAnalyticsManager::GetDaysSinceFirstLaunch() const {
    // Whole days since the moment of first launch, not calendar days: 86399 seconds give 0 and
    // 86400 give 1.
    return GetSecondsSinceFirstLaunch() / SecondsPerDay;
}

int TemplateAnalyticsManager::GetSessionCount() const {
    return GetSaveGame().GetInt(SessionCountKey);
}

void TemplateAnalyticsManager::SetSessionCount(int value) {
    GetSaveGame().SetInt(SessionCountKey, value);
}

int TemplateAnalyticsManager::GetMonetisationSessionCount() const {
    return GetSaveGame().GetInt(MonetisationSessionCountKey);
}

void TemplateAnalyticsManager::SetMonetisationSessionCount(int value) {
    GetSaveGame().SetInt(MonetisationSessionCountKey, value);
}

int TemplateAnalyticsManager::GetMonetisationAchievementsClaimedCount() const {
    return GetSaveGame().GetInt(AchievementCountKey);
}

void TemplateAnalyticsManager::SetMonetisationAchievementsClaimedCount(int value) {
    GetSaveGame().SetInt(AchievementCountKey, value);
}

double TemplateAnalyticsManager::GetSessionStartTime() const {
    // Falls back to the present, so that a length measured from a missing start comes out near 0
    // rather than as the whole time since the epoch.
    return GetSaveGame().GetDouble(SessionStartTimeKey, GetRealEpochSeconds());
}

void TemplateAnalyticsManager::SetSessionStartTime(double value) {
    GetSaveGame().SetDouble(SessionStartTimeKey, value);
}

double TemplateAnalyticsManager::GetSessionEndTime() const {
    return GetSaveGame().GetDouble(SessionEndTimeKey, GetRealEpochSeconds());
}

void TemplateAnalyticsManager::SetSessionEndTime(double value) {
    GetSaveGame().SetDouble(SessionEndTimeKey, value);
}

double TemplateAnalyticsManager::GetSessionTotalDuration() const {
    return GetSaveGame().GetDouble(SessionTotalDurationKey);
}

void TemplateAnalyticsManager::SetSessionTotalDuration(double value) {
    GetSaveGame().SetDouble(SessionTotalDurationKey, value);
}

double TemplateAnalyticsManager::GetTotalPlayDuration() const {
    return GetSaveGame().GetDouble(TotalPlayDurationKey);
}

void TemplateAnalyticsManager::SetTotalPlayDuration(double value) {
    GetSaveGame().SetDouble(TotalPlayDurationKey, value);
}

double TemplateAnalyticsManager::GetTotalOnlineSeconds() const {
    const double now = GetRealEpochSeconds();
    // The same sum that EnterBackground stores at the pause. With 500 stored, a start at 1000 and
    // the clock at 1030, the answer is 530.
    const double running = std::max(0.0, now - GetSaveGame().GetDouble(SessionStartTimeKey, now));
    return GetSaveGame().GetDouble(TotalOnlineSecondsKey) + running;
}

void TemplateAnalyticsManager::SetTotalOnlineSeconds(double value) {
    GetSaveGame().SetDouble(TotalOnlineSecondsKey, value);
}

double TemplateAnalyticsManager::GetUpgradeSeconds(UpgradeType upgradeType) const {
    return GetSaveGame().GetDouble(std::string(UpgradeSecondsKeyPrefix) + Base::NameOf(upgradeType));
}

void TemplateAnalyticsManager::SetUpgradeSeconds(UpgradeType upgradeType, double value) {
    GetSaveGame().SetDouble(std::string(UpgradeSecondsKeyPrefix) + Base::NameOf(upgradeType), value);
}

std::string TemplateAnalyticsManager::GetCurrentChapter() const {
    return GetSaveGame().GetString(CurrentChapterKey);
}

void TemplateAnalyticsManager::SetCurrentChapter(const std::string& value) {
    GetSaveGame().SetString(CurrentChapterKey, value);
}

}  // namespace Template
