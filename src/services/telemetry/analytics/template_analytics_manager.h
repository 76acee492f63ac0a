#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "services/monetisation/adverts/ad_type.h"
#include "services/monetisation/adverts/advert_served.h"
#include "services/telemetry/analytics/analytics_manager.h"

namespace Platform {
class Url;
}

namespace Quorbit {
class SaveGameManager;
struct InstallReferrerResult;
}  // namespace Quorbit

namespace Template {

/// Counts sessions, keeps the long-lived counters in the save game, and has one operation for each kind of event, so
/// that no caller composes a name or a key. Its initialiser must be an IAnalyticsHost that already has its save game.
class TemplateAnalyticsManager : public Quorbit::Analytics::AnalyticsManager {
public:
    enum class Flow { Sink, Source };
    enum class UpgradeType { Upgrade, Unlock, Epic };
    enum class ContinueState { Offered, Claimed };
    enum class ContinueReason { Interval, Score, IntervalAndScore };
    enum class PromotionState { Served, Clicked };

    using EnumerationValue = Quorbit::Analytics::EnumerationValue;
    /// The pieces of a design event's id, the most general first. Empty ones are left out.
    using Parameters = std::vector<std::string>;
    /// By currency code.
    using RevenueTotals = Base::OrderedMap<std::string, double>;

    struct PrimaryRevenue {
        std::string currency;
        double value = 0;
    };

    /// Seconds in the background after which a resume starts a new session.
    static constexpr int SessionTimeout = 60;
    /// Sessions from this number on are no longer reported one by one.
    static constexpr int MaximumSessionLogCount = 250;
    /// The counted session at which the average length of the earlier ones is reported.
    static constexpr int MonetisationSessionLogCount = 10;
    /// In seconds. Searched in this order, so 300 is never chosen.
    static constexpr std::array<int, 12> MonetisationSessionLengthGroupList{3600, 1800, 600, 180, 120, 300,
                                                                            90,   60,   45,  30,  15,  0};
    /// Longer experiment values are not copied into other events.
    static constexpr int SafeExperimentValueLength = 10;
    /// Rewarded buttons that take longer than this to become available are reported, in seconds.
    static constexpr double RewardedVideoDelay = 3;

    static void Describe(Base::TypeBuilder<TemplateAnalyticsManager>& type);

    // Sessions and counters: template_analytics_manager.cpp

    bool IsFirstSession() const { return GetSessionCount() == 1; }
    int GetSecondsSinceFirstLaunch() const;
    int GetDaysSinceFirstLaunch() const;

    int GetSessionCount() const;
    void SetSessionCount(int value);
    int GetMonetisationSessionCount() const;
    void SetMonetisationSessionCount(int value);
    int GetMonetisationAchievementsClaimedCount() const;
    void SetMonetisationAchievementsClaimedCount(int value);
    /// When the current foreground period began, in epoch seconds.
    double GetSessionStartTime() const;
    void SetSessionStartTime(double value);
    /// The last pause, in epoch seconds.
    double GetSessionEndTime() const;
    void SetSessionEndTime(double value);
    double GetSessionTotalDuration() const;
    void SetSessionTotalDuration(double value);
    double GetTotalPlayDuration() const;
    void SetTotalPlayDuration(double value);
    /// Includes the running foreground period.
    double GetTotalOnlineSeconds() const;
    void SetTotalOnlineSeconds(double value);
    /// The online seconds at the last upgrade of that type.
    double GetUpgradeSeconds(UpgradeType upgradeType) const;
    void SetUpgradeSeconds(UpgradeType upgradeType, double value);
    std::string GetCurrentChapter() const;
    void SetCurrentChapter(const std::string& value);

    /// Hands a link from an outside service to the initialiser.
    void OnDeepLink(const std::string& deepLink);

    /// A session has ended by timeout.
    Base::Event<> sessionEndedEvent;

    // The vocabulary: template_analytics_manager_events.cpp

    /// A coarse label for seconds, such as "1minutes" for 90.
    static std::string GetDurationId(double duration);
    /// A coarse label for an amount, such as "2h" for 250.
    static std::string GetNumericId(double value);
    static std::string LimitValueLength(const std::string& value);

    void LogGameEvent(const std::string& eventKey, EventData eventData = {});
    void LogDesignEvent(const Parameters& parameters);
    void LogDesignEvent(double value, const Parameters& parameters);
    void LogDesignEvent(EventData eventData, const Parameters& parameters);
    void LogMonetisationEvent(const std::string& eventName);
    void LogMonetisationEvent(const std::string& eventName, const std::string& eventValue);
    void LogMonetisationEvent(double value, const std::string& eventName, const std::string& currency);
    void LogMonetisationEvent(double value, const std::string& eventName, const std::string& eventValue,
                              const std::string& currency);
    void LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId, double amount,
                          const std::string& currency);
    void LogDebugEvent(const std::string& message);

    void LogDeepLink(const Platform::Url& uri, bool first);
    void LogInstallReferrer(const Quorbit::InstallReferrerResult& result);
    void LogExperiment(const std::string& experimentName, const std::string& experimentValue);
    void LogExperimentLegacy(const std::string& experimentName, const std::string& experimentValue);

    void LogProgressionStartGame(int level);
    void LogProgressionStopGame(bool completed, int level, int score, const std::string& levelName);
    void LogStartMinigame(float timeInMenu, const std::string& environment);
    void LogPaused(std::optional<float> timeInMenu);
    void LogAchievementClaimed();
    void LogBonusOffered(const std::string& bonusDescription);
    void LogBonusAccepted(const std::string& bonusDescription);
    void LogContinue(ContinueState state, ContinueReason reason);
    void LogPromotion(PromotionState state, const std::string& name, const std::string& assetId);
    void LogStreaksPage(int promotionCount, int gameCount, int streakDays);
    void LogOpportunityOffer(const std::string& placement);
    void LogOpportunityAccepted(const std::string& placement, int time);

    void LogStoreOpened(EnumerationValue productClass);
    /// The map goes from each product class to the number of its products that are left.
    template <class CountMap>
    void LogPurchase(const std::string& productId, EnumerationValue productClass, int currencyRemaining,
                     const CountMap& remainingProductCountMap) {
        LogPurchaseEvent(productId, productClass, currencyRemaining,
                         {remainingProductCountMap.begin(), remainingProductCountMap.end()});
    }

    // Levels and worlds are given from 0 and reported from 1.
    void LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level, double cost);
    void LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency);
    void LogIdleWorldAvailable(int world);
    void LogIdleSelectWorld(int world);
    void LogUpgradeInterval(UpgradeType upgradeType, EnumerationValue currencyType);

    void LogRequest(EnumerationValue type);
    void LogRequestIgnored(EnumerationValue type);
    void LogRequestDenied(EnumerationValue type);
    void LogRequestDisabled(EnumerationValue type);
    void LogRequestAccepted(EnumerationValue type, std::optional<bool> enabled = std::nullopt);

    // Adverts and their revenue: template_analytics_manager_adverts.cpp

    void LogAdvertRequested(AdType type);
    void LogAdvertLoaded(AdType type) { LogAdvertLoadedVerbose(type); }
    void LogAdvertLoadedVerbose(AdType type);
    void LogAdvertRequestFailed(AdType type, const std::string& message) {
        LogAdvertRequestFailedVerbose(type, message);
    }
    void LogAdvertRequestFailedVerbose(AdType type, const std::string& message);
    void LogAdvertStarted(AdType type, AdvertServedReason reason, const std::string& placement);
    void LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                         AdvertUnavailableReason unavailableReason, const std::string& message,
                         const std::string& placement);
    using AnalyticsManager::LogAdvertClicked;
    void LogAdvertClicked(AdType type, const std::string& placement);
    void LogAdvertRewardGiven(AdType type, const std::string& reward, double amount, const std::string& placement);
    void LogRewardedAdvertButtonDelay(const std::string& placement, double delay);
    void LogInterstitialBlocker(bool shown);

    RevenueTotals GetAdvertRevenue(AdvertType advertType) const;
    /// The currency with the largest total above 0; the first of equals.
    std::optional<PrimaryRevenue> GetPrimaryAdvertRevenue(AdvertType advertType) const;

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnPause(bool paused) override;

    int GetSessionTimeout() const override { return SessionTimeout; }
    std::string GetPlayerId() const override;
    void AddCommonParameters(EventData& eventData) const override;
    void AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency, double amount) override;

private:
    static constexpr int SecondsPerDay = 86400;

    Quorbit::SaveGameManager& GetSaveGame() const;
    /// Adds 1 to a saved counter, and answers the new count.
    int Increment(std::string_view key);

    void EnterBackground();
    void EnterForeground();
    void LogFirstLaunch();
    void LogSession(int session, double timeAway, double previousLength);
    void CountMonetisationSession(double previousLength);

    void LogPurchaseEvent(const std::string& productId, EnumerationValue productClass, int currencyRemaining,
                          const std::vector<std::pair<EnumerationValue, int>>& remainingCounts);

    void GetAdvertRequestDuration(AdType type, EventData& eventData, bool remove);
    /// The step is the end of the event's name, such as "_loaded".
    void LogAdvertStep(AdType type, std::string_view step, EventData eventData = {});
    void LogAdvertServedVerbose(AdType type, AdvertServedStatus status, AdvertUnavailableReason unavailableReason,
                                const std::string& message, const std::string& placement);
    void LogAdvertMonetisation(AdType type, const std::string& shortName);
    bool IsFirstDay() const;

    Base::Connection deepLinkConnection;
    /// In steady time, as are the request times.
    double applicationPauseTime = 0;
    int sessionGameCount = 0;
    Base::OrderedMap<std::string, std::string> safeExperimentMap;

    std::map<AdType, double> advertRequestTime;
    std::set<AdType> advertRequestedSet;
    std::set<AdType> advertFailedSet;
    bool loggedAdvertsEnabledVerbose = false;
};

DESCRIBE_ENUM(TemplateAnalyticsManager::Flow, Sink, Source)
DESCRIBE_ENUM(TemplateAnalyticsManager::UpgradeType, Upgrade, Unlock, Epic)
DESCRIBE_ENUM(TemplateAnalyticsManager::ContinueState, Offered, Claimed)
DESCRIBE_ENUM(TemplateAnalyticsManager::ContinueReason, Interval, Score, IntervalAndScore)
DESCRIBE_ENUM(TemplateAnalyticsManager::PromotionState, Served, Clicked)

}  // namespace Template
