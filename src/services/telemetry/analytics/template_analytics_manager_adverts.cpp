/*
 * Turns each stage of an advert's life, from the request through loading, start and display to a
 * click or reward, into analytics events. The steps share a request time, a requested set and a
 * failed set, from which GetAdvertRequestDuration adds the waiting time or a warning.
 * LogAdvertRequested therefore has to come before the other steps, and a successful load is what
 * clears a failure. Displays of rewarded and interstitial adverts also raise counters that trigger
 * milestone events, which carry the revenue totals kept per currency in the save game.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/time/steady_time.h"
#include "services/telemetry/analytics/template_analytics_manager.h"

namespace Template {
namespace {

constexpr std::string_view InterstitialCountKey = "Analytics_Interstitial_Count";
constexpr std::string_view VideoRewardCountKey = "Analytics_VideoReward_Count";
// The analytics name of the advert type follows this prefix in the save key, so changing the
// prefix or those names would leave totals already saved unread.
constexpr std::string_view AdvertRevenueKeyPrefix = "Analytics_AdvertRevenue_";
constexpr std::array VideoRewardMilestones{1, 5, 10, 20, 25, 50, 100};
constexpr int InterstitialMilestone = 20;

using AnalyticsAdvertType = Quorbit::Analytics::AdvertType;

// The two enumerations number their members differently.
AnalyticsAdvertType ToAnalytics(AdType type) {
    // The match goes by the member's name, so both enumerations must spell a kind alike; a name
    // with no counterpart throws.
    const auto converted = Base::ParseEnum<AnalyticsAdvertType>(Base::NameOf(type));
    if (!converted) throw Base::NotImplementedError(Base::NameOf(type));
    return *converted;
}

// The text becomes the middle of an event name: VideoReward with the step "_loaded" gives
// "qb_ad_rewarded_loaded". A value outside the four cases falls out of the switch and throws.
std::string GetAdvertTypeKey(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::OfferWall: return "offerwall";
        case AdType::VideoReward: return "rewarded";
        case AdType::Banner: return "banner";
    }
    throw Base::NotImplementedError(Base::NameOf(type));
}

// The reason counts only under Default. Error and Cancelled give the same key whatever the reason,
// and reasons without a text of their own use their name in lower case.
std::string GetAdvertStatusKey(AdvertServedStatus status, AdvertUnavailableReason unavailableReason) {
    switch (status) {
        case AdvertServedStatus::Error: return "failed";
        case AdvertServedStatus::Cancelled: return "closed";
        case AdvertServedStatus::Default:
            if (unavailableReason == AdvertUnavailableReason::None) return "shown";
            if (unavailableReason == AdvertUnavailableReason::Unavailable) return "not_loaded";
            return Base::ToLower(Base::NameOf(unavailableReason));
    }
    throw Base::NotImplementedError(Base::NameOf(status));
}

/// "RV" and "FS"; the other kinds have none, and their summary events are left out.
std::optional<std::string> GetVideoAdvertShortName(AdType type) {
    if (type == AdType::VideoReward) return "RV";
    if (type == AdType::Interstitial) return "FS";
    return std::nullopt;
}

}  // namespace

// Both readings are whole milliseconds of the steady clock, so rounding only takes away the error of the
// subtraction.
void TemplateAnalyticsManager::GetAdvertRequestDuration(AdType type, EventData& eventData, bool remove) {
    // The time is looked up before the sets are checked, since after a failure it can outlive the
    // entry in advertRequestedSet. A request at 10.1 seconds, read at 12.345 seconds, gives 2245.
    if (const auto requested = advertRequestTime.find(type); requested != advertRequestTime.end()) {
        const double milliseconds = std::round((Quorbit::SteadyTime::GetNow() - requested->second) * 1000);
        eventData.Set("time_taken", Base::SaturatingCast<std::int32_t>(milliseconds));
    }
    if (!advertRequestedSet.contains(type)) {
        eventData.Set("warning", advertFailedSet.contains(type) ? "Advert was not requested after failure"
                                                                : "Advert was not requested");
        return;
    }
    if (advertFailedSet.contains(type)) {
        eventData.Set("warning", "Advert request failed");
        // The start time stays here, so that a retry still measures from the first request.
        // LogAdvertRequested does its part by not writing a new time while the type is marked as
        // failed.
        if (remove) advertRequestedSet.erase(type);
    } else if (remove) {
        advertRequestTime.erase(type);
        advertRequestedSet.erase(type);
    }
}

void TemplateAnalyticsManager::LogAdvertStep(AdType type, std::string_view step, EventData eventData) {
    LogCustomEvent(fmt::format("qb_ad_{}{}", GetAdvertTypeKey(type), step), std::move(eventData), true);
}

// abs covers a clock set back to before the first launch, which would give a negative number of
// seconds. Exactly one day no longer counts.
bool TemplateAnalyticsManager::IsFirstDay() const {
    return std::abs(GetSecondsSinceFirstLaunch()) < SecondsPerDay;
}

// A retry after a failure keeps the time of the first request.
void TemplateAnalyticsManager::LogAdvertRequested(AdType type) {
    LogAdvertStep(type, "_requested");
    advertRequestedSet.insert(type);
    if (!advertFailedSet.contains(type)) advertRequestTime[type] = Quorbit::SteadyTime::GetNow();
}

void TemplateAnalyticsManager::LogAdvertLoadedVerbose(AdType type) {
    // The failure mark goes first, because GetAdvertRequestDuration would otherwise add its
    // failure warning to a load that succeeded.
    advertFailedSet.erase(type);
    EventData eventData;
    GetAdvertRequestDuration(type, eventData, false);
    // The text is made before eventData is moved away. The type asked for has to match the 32-bit
    // integer stored under "time_taken"; with no request time the text stays empty and no design
    // event follows.
    const auto* milliseconds = Quorbit::Analytics::FindValue<std::int32_t>(eventData, "time_taken");
    const std::string loadTime = milliseconds ? std::to_string(*milliseconds) : std::string();
    LogAdvertStep(type, "_loaded", std::move(eventData));

    const auto shortName = GetVideoAdvertShortName(type);
    if (!loadTime.empty() && shortName) LogDesignEvent({*shortName + "_Loaded", loadTime});
}

void TemplateAnalyticsManager::LogAdvertRequestFailedVerbose(AdType type, const std::string& message) {
    EventData eventData;
    if (!message.empty()) eventData.Set("message", message);
    // Marked before the duration is worked out, so that this event itself carries the warning
    // "Advert request failed", provided the request was logged.
    advertFailedSet.insert(type);
    GetAdvertRequestDuration(type, eventData, false);
    LogAdvertStep(type, "_request_failed", std::move(eventData));
    if (const auto shortName = GetVideoAdvertShortName(type)) LogDebugEvent(*shortName + " request error: " + message);
}

void TemplateAnalyticsManager::LogAdvertStarted(AdType type, AdvertServedReason, const std::string& placement) {
    EventData eventData;
    GetAdvertRequestDuration(type, eventData, false);
    if (!placement.empty()) eventData.Set("placement", placement);
    LogAdvertStep(type, "_started", std::move(eventData));
}

void TemplateAnalyticsManager::LogAdvertServed(AdType type, AdvertServedReason reason, AdvertServedStatus status,
                                               AdvertUnavailableReason unavailableReason, const std::string& message,
                                               const std::string& placement) {
    const auto mode = status == AdvertServedStatus::Error ? Quorbit::Analytics::AdvertMode::Failure
                                                          : Quorbit::Analytics::AdvertMode::Shown;
    LogAdvert(ToAnalytics(type), mode, placement);
    LogAdvertServedVerbose(type, status, unavailableReason, message, placement);

    const auto shortName = GetVideoAdvertShortName(type);
    if (shortName && status == AdvertServedStatus::Default && unavailableReason == AdvertUnavailableReason::None) {
        LogDesignEvent({*shortName, Base::NameOf(reason), placement});
        LogAdvertMonetisation(type, *shortName);
    }
    if (shortName && status == AdvertServedStatus::Error) LogDebugEvent(*shortName + " display error: " + message);
}

void TemplateAnalyticsManager::LogAdvertServedVerbose(AdType type, AdvertServedStatus status,
                                                      AdvertUnavailableReason unavailableReason,
                                                      const std::string& message, const std::string& placement) {
    const std::string statusKey = GetAdvertStatusKey(status, unavailableReason);
    const bool available =
        unavailableReason == AdvertUnavailableReason::None || unavailableReason == AdvertUnavailableReason::Unavailable;
    // The exchange comes last, so the flag is used up only when the other conditions hold; a
    // failed first advert leaves the event to a later one.
    if (status == AdvertServedStatus::Default && available && !std::exchange(loggedAdvertsEnabledVerbose, true))
        LogCustomEvent("ads_enabled", {{"parameter", "1"}}, true);

    EventData eventData;
    // With the reason None the request is closed, even after an error or a cancellation. With
    // another reason it stays on record and its time keeps running.
    GetAdvertRequestDuration(type, eventData, unavailableReason == AdvertUnavailableReason::None);
    if (!message.empty()) eventData.Set("message", message);
    if (!placement.empty()) eventData.Set("placement", placement);
    LogAdvertStep(type, "_" + statusKey, std::move(eventData));
    if (type != AdType::Banner) LogCustomEvent("qb_full_screen_ad_served", {}, true);
}

void TemplateAnalyticsManager::LogAdvertMonetisation(AdType type, const std::string& shortName) {
    const auto primary = GetPrimaryAdvertRevenue(ToAnalytics(type));
    LogMonetisationEvent(shortName);

    const bool isVideo = type == AdType::VideoReward;
    // The counter rises on each call, milestone or not. The match below is exact: the fifth
    // rewarded advert logs "RV_x5" and the sixth nothing, while interstitials have only "FS_x20".
    const int count = Increment(isVideo ? VideoRewardCountKey : InterstitialCountKey);
    const bool isMilestone = isVideo ? std::ranges::find(VideoRewardMilestones, count) != VideoRewardMilestones.end()
                                     : count == InterstitialMilestone;
    if (isMilestone) {
        const std::string milestone = shortName + "_x" + std::to_string(count);
        // The value sent is the total so far in the leading currency, not the revenue of this one
        // advert; without a positive total the milestone goes out with its name alone.
        if (primary) {
            LogMonetisationEvent(primary->value, milestone, primary->currency);
        } else {
            LogMonetisationEvent(milestone);
        }
    }
    if (IsFirstDay()) LogMonetisationEvent(shortName + "_24");
}

void TemplateAnalyticsManager::LogAdvertClicked(AdType type, const std::string& placement) {
    // The converted type selects the overload for the analytics enumeration; passing type itself
    // would call this method again without end.
    LogAdvertClicked(ToAnalytics(type), placement);
    LogAdvertStep(type, "_clicked");
    if (const auto shortName = GetVideoAdvertShortName(type)) {
        LogDesignEvent({*shortName + "_Clicked"});
        LogMonetisationEvent(*shortName + "_Clicked");
        if (IsFirstDay()) LogMonetisationEvent(*shortName + "_24_Clicked");
    }
}

void TemplateAnalyticsManager::LogAdvertRewardGiven(AdType type, const std::string& reward, double amount,
                                                    const std::string& placement) {
    if (type == AdType::VideoReward) LogAdvertReward(placement);
    EventData eventData;
    if (!reward.empty()) eventData.Set("reward", reward);
    eventData.Set("amount", amount);
    LogAdvertStep(type, "_reward", std::move(eventData));
}

void TemplateAnalyticsManager::LogRewardedAdvertButtonDelay(const std::string& placement, double delay) {
    if (delay > RewardedVideoDelay) LogDesignEvent(delay, {"RV_Delayed", placement});
}

void TemplateAnalyticsManager::LogInterstitialBlocker(bool shown) {
    LogCustomEvent(std::string("qb_ad_interstitial_blocker_") + (shown ? "shown" : "closed"), {}, true);
}

// Revenue totals

void TemplateAnalyticsManager::AccumulateAdvertRevenue(AdvertType advertType, const std::string& currency,
                                                       double amount) {
    // The whole dictionary is read, changed and stored again. GetOrAdd makes the entry for the
    // first amount in a currency.
    RevenueTotals totals = GetAdvertRevenue(advertType);
    totals.GetOrAdd(currency) += amount;
    GetSaveGame().SetDictionary(std::string(AdvertRevenueKeyPrefix) + Base::NameOf(advertType), std::move(totals));
}

TemplateAnalyticsManager::RevenueTotals TemplateAnalyticsManager::GetAdvertRevenue(AdvertType advertType) const {
    return GetSaveGame().GetDictionary<double>(std::string(AdvertRevenueKeyPrefix) + Base::NameOf(advertType));
}

std::optional<TemplateAnalyticsManager::PrimaryRevenue> TemplateAnalyticsManager::GetPrimaryAdvertRevenue(
    AdvertType advertType) const {
    std::optional<PrimaryRevenue> primary;
    for (const auto& [currency, total] : GetAdvertRevenue(advertType)) {
        // A total has to be greater than zero, then greater than the best so far, so a tie keeps
        // the earlier currency and zero or negative totals never win. Totals of 0.4 USD and 1.5
        // EUR give EUR with 1.5.
        if (total > (primary ? primary->value : 0)) primary = PrimaryRevenue{currency, total};
    }
    return primary;
}

}  // namespace Template
