/*
 * Builds the events for launches, games, offers, purchases, idle upgrades and prompts, each a name
 * with a set of key and value fields, and hands them to LogCustomEvent. Design and monetisation
 * events go through shared overloads that place texts and values under fixed or numbered keys.
 * LogExperiment remembers values that LogStartMinigame later adds to its event, so an experiment
 * has to be logged before the game starts. Achievement milestones and upgrade intervals depend on
 * counts and times that outlast a single call.
 */
#include <cmath>

#include "base/json.h"
#include "base/text.h"
#include "framework/utilities/device/device_helper.h"
#include "platform/encoding/url.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "services/telemetry/device/install_referrer_result.h"

namespace Template {
namespace {

constexpr std::string_view AchievementCountKey = "Analytics_Achievement_Count";
constexpr std::size_t MaximumValueLength = 100;
// Only these exact counts are reported, so the 10th claim logs "achievement_x10" and the 11th to
// 14th log nothing.
constexpr std::array AchievementMilestones{1, 2, 5, 10, 15, 20, 50, 100, 200};

std::string ToText(bool value) {
    return value ? "True" : "False";
}

/// The level as four digits, such as "0007".
std::string ToLevelText(int level) {
    // Four is the least width, not a limit: 7 gives "0007" and 12345 keeps all five digits.
    return fmt::format("{:04}", level);
}

// The device's facts hold only texts, flags, 32-bit integers and floats.
Quorbit::Analytics::EventValue ToEventValue(const Base::Json& value) {
    if (value.IsBool()) return value.AsBool();
    // Too large a number stops at the limit of the type instead of wrapping: 3000000000 becomes
    // 2147483647.
    if (value.IsInteger()) return Base::SaturatingCast<std::int32_t>(value.AsInteger());
    if (value.IsReal()) return static_cast<float>(value.AsReal());
    if (value.IsString()) return value.AsString();
    return value.Dump();
}

/// The sign, then the magnitude truncated to a whole number.
std::pair<std::string, std::int64_t> SplitSign(double value) {
    // For -75.9 the result is "-" and 75. Keeping the sign apart lets the callers compare and
    // divide the magnitude alone, so both directions use the same limits.
    return {value < 0 ? "-" : "", Base::SaturatingCast<std::int64_t>(std::abs(value))};
}

}  // namespace

// Labels

std::string TemplateAnalyticsManager::GetDurationId(double duration) {
    const auto [sign, seconds] = SplitSign(duration);
    const auto label = [&sign = sign](std::int64_t count, const char* unit) {
        return fmt::format("{}{}{}", sign, count, unit);
    };
    // Each limit belongs to the smaller unit and the division drops the remainder: 60 gives
    // "60seconds", 61 gives "1minutes", 3600 gives "60minutes", 5400 gives "1hours" and -90 gives
    // "-1minutes". The limits must stay in rising order, because each test relies on the ones
    // before it having failed.
    if (seconds <= 60) return label(seconds, "seconds");
    if (seconds <= 3600) return label(seconds / 60, "minutes");
    if (seconds <= 86400) return label(seconds / 3600, "hours");
    if (seconds <= 604800) return label(seconds / 86400, "days");
    return label(seconds / 604800, "weeks");
}

std::string TemplateAnalyticsManager::GetNumericId(double value) {
    const auto [sign, amount] = SplitSign(value);
    const auto label = [&sign = sign](std::int64_t count, const char* unit) {
        return fmt::format("{}{}{}", sign, count, unit);
    };
    // Here a limit belongs to the larger unit: 9 stays "9", 47 gives "4da", 350 gives "3h", 25000
    // gives "25k" and 2500000 gives "2M". Digits below the unit are lost, which groups nearby
    // values under one label.
    if (amount < 10) return label(amount, "");
    if (amount < 100) return label(amount / 10, "da");
    if (amount < 1000) return label(amount / 100, "h");
    if (amount < 1000000) return label(amount / 1000, "k");
    return label(amount / 1000000, "M");
}

// Keeps the start of the text. LogInstallReferrer runs the referrer address, its parameters and
// the raw Facebook texts through it, as their length is set outside the game.
std::string TemplateAnalyticsManager::LimitValueLength(const std::string& value) {
    return Base::Substring(value, 0, MaximumValueLength);
}

// General events

void TemplateAnalyticsManager::LogFirstLaunch() {
    EventData eventData;
    for (const auto& [key, value] : Quorbit::Helper::DeviceHelper::GetData()) eventData.Set(key, ToEventValue(value));
    LogCustomEvent("First_Launch", std::move(eventData), true);
}

void TemplateAnalyticsManager::LogGameEvent(const std::string& eventKey, EventData eventData) {
    LogCustomEvent(eventKey, std::move(eventData), true);
}

void TemplateAnalyticsManager::LogDesignEvent(const Parameters& parameters) {
    LogDesignEvent(EventData(), parameters);
}

void TemplateAnalyticsManager::LogDesignEvent(double value, const Parameters& parameters) {
    // A float holds about seven significant digits, so a large value can lose its last ones:
    // 16777217 is sent as 16777216.
    LogDesignEvent(EventData{{ValueParameterKey, static_cast<float>(value)}}, parameters);
}

// The pieces are numbered without gaps, so that the service reads all of them.
void TemplateAnalyticsManager::LogDesignEvent(EventData eventData, const Parameters& parameters) {
    int index = 0;
    // The number rises only when a piece is used: "RV", an empty text and "menu" give "0" = "RV"
    // and "1" = "menu". A caller can therefore pass an optional text, such as an empty placement,
    // without checking it.
    for (const std::string& parameter : parameters) {
        if (!parameter.empty()) eventData.Set(std::to_string(index++), parameter);
    }
    LogCustomEvent(DesignEventName, std::move(eventData), false);
}

void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& eventName) {
    LogCustomEvent(MonetisationEventName, {{FirstParameterKey, eventName}}, true);
}

// The second text is an event value, not a currency. Empty texts are passed on as they are here,
// whereas LogDesignEvent leaves them out.
void TemplateAnalyticsManager::LogMonetisationEvent(const std::string& eventName, const std::string& eventValue) {
    LogCustomEvent(MonetisationEventName, {{FirstParameterKey, eventName}, {SecondParameterKey, eventValue}}, true);
}

// With three arguments the last text is the currency; to send a second piece as well, call the
// overload with four.
void TemplateAnalyticsManager::LogMonetisationEvent(double value, const std::string& eventName,
                                                    const std::string& currency) {
    LogCustomEvent(MonetisationEventName,
                   {{ValueParameterKey, static_cast<float>(value)},
                    {FirstParameterKey, eventName},
                    {CurrencyParameterKey, currency}},
                   true);
}

void TemplateAnalyticsManager::LogMonetisationEvent(double value, const std::string& eventName,
                                                    const std::string& eventValue, const std::string& currency) {
    LogCustomEvent(MonetisationEventName,
                   {{ValueParameterKey, static_cast<float>(value)},
                    {FirstParameterKey, eventName},
                    {SecondParameterKey, eventValue},
                    {CurrencyParameterKey, currency}},
                   true);
}

void TemplateAnalyticsManager::LogResourceEvent(Flow flow, const std::string& itemType, const std::string& itemId,
                                                double amount, const std::string& currency) {
    LogCustomEvent(ResourceEventName,
                   {{FlowTypeParameterKey, Base::NameOf(flow)},
                    {ItemTypeParameterKey, itemType},
                    {ItemIdParameterKey, itemId},
                    {AmountParameterKey, static_cast<float>(amount)},
                    {CurrencyParameterKey, currency}},
                   true);
}

void TemplateAnalyticsManager::LogDebugEvent(const std::string& message) {
    LogCustomEvent(DebugEventName, {{ValueParameterKey, message}}, true);
}

void TemplateAnalyticsManager::LogDeepLink(const Platform::Url& uri, bool first) {
    const std::string link = uri.ToString();
    // The link goes out twice, with the flag as a boolean here and as "True" or "False" in the
    // design event, whose pieces can only be texts.
    LogCustomEvent("Deep_Link", {{"URL", link}, {"First", first}}, true);
    LogDesignEvent({"DeepLink", link, ToText(first)});
}

void TemplateAnalyticsManager::LogInstallReferrer(const Quorbit::InstallReferrerResult& result) {
    EventData eventData{
        {"URL", LimitValueLength(result.referrerUrl)},
        {"ClickTime", result.referrerClickTime},
        {"InstallTime", result.appInstallTime},
        {"InstantExperienceLaunched", result.instantExperienceLaunched},
    };
    for (const auto& [key, value] : result.parameterMap) eventData.Set(key, LimitValueLength(value));
    // The raw texts are sent whenever Facebook data is present; the campaign fields follow only if
    // decoded holds a value too.
    if (const auto& facebook = result.facebook) {
        eventData.Set("FB_data", LimitValueLength(facebook->source.data));
        eventData.Set("FB_nonce", LimitValueLength(facebook->source.nonce));
        if (const auto& decoded = facebook->decoded) {
            eventData.Set("FB_AdId", decoded->adId);
            eventData.Set("FB_AdObjectiveName", decoded->adObjectiveName);
            eventData.Set("FB_AdGroupId", decoded->adGroupId);
            eventData.Set("FB_AdGroupName", decoded->adGroupName);
            eventData.Set("FB_CampaignId", decoded->campaignId);
            eventData.Set("FB_CampaignName", decoded->campaignName);
            eventData.Set("FB_CampaignGroupId", decoded->campaignGroupId);
            eventData.Set("FB_CampaignGroupName", decoded->campaignGroupName);
            eventData.Set("FB_AccountId", decoded->accountId);
        }
    }
    LogCustomEvent("InstallReferrer", std::move(eventData), true);
}

// Only a short value of letters and digits is safe to repeat in the events that follow.
void TemplateAnalyticsManager::LogExperiment(const std::string& experimentName, const std::string& experimentValue) {
    LogCustomEvent(experimentName + "_" + experimentValue, {}, true);

    // Decoding first makes the length below count characters, not bytes, so a letter that takes
    // two bytes in UTF-8 counts once.
    const std::u32string characters = Base::DecodeUtf8(experimentValue);
    const auto isLetterOrDigit = [](char32_t c) {
        // A letter is recognised by having another case: "b" changes under ToUpper and "B" under
        // ToLower, while "-" and "_" stay the same under both and rule the value out.
        return (c >= '0' && c <= '9') || Base::ToUpper(c) != c || Base::ToLower(c) != c;
    };
    if (characters.size() <= SafeExperimentValueLength && std::ranges::all_of(characters, isLetterOrDigit))
        safeExperimentMap.Set(experimentName, experimentValue);
}

void TemplateAnalyticsManager::LogExperimentLegacy(const std::string& experimentName,
                                                   const std::string& experimentValue) {
    // Unlike LogExperiment, this leaves safeExperimentMap alone, so LogStartMinigame does not
    // repeat the value.
    LogCustomEvent(experimentName + "_Experiment_" + experimentValue, {}, true);
}

// Games, bonuses and promotions

void TemplateAnalyticsManager::LogProgressionStartGame(int level) {
    // LogProgressionStopGame writes the same first piece and the same four-digit level, so the
    // start and end of a level can be matched on those fields.
    LogCustomEvent(
        ProgressionEventName,
        {{StatusParameterKey, "Start"}, {FirstParameterKey, "game"}, {LevelParameterKey, ToLevelText(level)}}, false);
}

void TemplateAnalyticsManager::LogProgressionStopGame(bool completed, int level, int score,
                                                      const std::string& levelName) {
    EventData eventData{{StatusParameterKey, completed ? "Complete" : "Fail"},
                        {FirstParameterKey, "game"},
                        {LevelParameterKey, ToLevelText(level)}};
    // A game without a named level sends no second piece, whereas the score is sent for a failed
    // game too.
    if (!levelName.empty()) eventData.Set(SecondParameterKey, levelName);
    eventData.Set(ScoreParameterKey, score);
    LogCustomEvent(ProgressionEventName, std::move(eventData), false);
}

void TemplateAnalyticsManager::LogStartMinigame(float timeInMenu, const std::string& environment) {
    EventData eventData{{"Time_In_Menu", timeInMenu}};
    if (!environment.empty()) eventData.Set("Env_Level", environment);
    for (const auto& [name, value] : safeExperimentMap) eventData.Set(name, value);
    ++sessionGameCount;
    LogCustomEvent("Start_MiniGame", std::move(eventData), true);
}

void TemplateAnalyticsManager::LogPaused(std::optional<float> timeInMenu) {
    EventData eventData;
    // A missing time leaves the field out, so it can't be confused with a real time of zero.
    if (timeInMenu) eventData.Set("Time_In_Menu", *timeInMenu);
    LogCustomEvent("Game_Background", std::move(eventData), true);
}

void TemplateAnalyticsManager::LogAchievementClaimed() {
    const int count = Increment(AchievementCountKey);
    if (std::ranges::find(AchievementMilestones, count) != AchievementMilestones.end())
        LogMonetisationEvent("achievement_x" + std::to_string(count));
}

void TemplateAnalyticsManager::LogBonusOffered(const std::string& bonusDescription) {
    LogCustomEvent("Bonus_Offered", {{"Bonus_Description", bonusDescription}}, true);
}

void TemplateAnalyticsManager::LogBonusAccepted(const std::string& bonusDescription) {
    LogCustomEvent("Bonus_Accepted", {{"Bonus_Description", bonusDescription}}, true);
}

void TemplateAnalyticsManager::LogContinue(ContinueState state, ContinueReason reason) {
    const char* eventName = nullptr;
    switch (state) {
        case ContinueState::Offered: eventName = "Continue_Offered"; break;
        case ContinueState::Claimed: eventName = "Continue_Claimed"; break;
        // Throwing here means nothing is sent for an unhandled state, and eventName is never null
        // when it reaches LogCustomEvent.
        default: throw Base::NotImplementedError(Base::NameOf(state));
    }
    LogCustomEvent(eventName, {{"Continue_Reason", Base::NameOf(reason)}}, true);
}

void TemplateAnalyticsManager::LogPromotion(PromotionState state, const std::string& name, const std::string& assetId) {
    const char* eventName = nullptr;
    switch (state) {
        case PromotionState::Served: eventName = "Promotion_Served"; break;
        case PromotionState::Clicked: eventName = "Promotion_Clicked"; break;
        default: throw Base::NotImplementedError(Base::NameOf(state));
    }
    LogCustomEvent(eventName, {{"Promotion_Game", name}, {"Asset_Id", assetId}}, true);
}

void TemplateAnalyticsManager::LogStreaksPage(int promotionCount, int gameCount, int streakDays) {
    LogCustomEvent("Streaks_Page",
                   {{"Promo_Games", promotionCount}, {"Played_Games", gameCount}, {"Streak_Days", streakDays}}, true);
}

void TemplateAnalyticsManager::LogOpportunityOffer(const std::string& placement) {
    LogCustomEvent("OpportunityOffered", {{"Placement", placement}}, true);
}

void TemplateAnalyticsManager::LogOpportunityAccepted(const std::string& placement, int time) {
    LogCustomEvent("OpportunityAccepted", {{"Placement", placement}, {"TimeTaken", time}}, true);
}

// The store

void TemplateAnalyticsManager::LogStoreOpened(EnumerationValue productClass) {
    LogCustomEvent("Store_Opened", {{"Product_Class", productClass.GetName()}}, true);
}

void TemplateAnalyticsManager::LogPurchaseEvent(const std::string& productId, EnumerationValue productClass,
                                                int currencyRemaining,
                                                const std::vector<std::pair<EnumerationValue, int>>& remainingCounts) {
    EventData eventData{
        {"Product", productId}, {"Product_Class", productClass.GetName()}, {"Coins", currencyRemaining}};
    // Each class gets its own field: a class named "Hats" with 3 left adds "Hats_Products_Left" =
    // 3. An empty list adds nothing.
    for (const auto& [remainingClass, count] : remainingCounts)
        eventData.Set(remainingClass.GetName() + "_Products_Left", count);
    LogCustomEvent("Purchase", std::move(eventData), true);
}

// The idle economy

void TemplateAnalyticsManager::LogIdleUpgrade(const std::string& type, const std::string& upgradeName, int level,
                                              double cost) {
    // The event reports the level plus one, so 0 becomes "1". SaturatingAdd keeps the largest int
    // from overflowing, which would be undefined behaviour.
    LogDesignEvent(cost, {type, upgradeName, std::to_string(Base::SaturatingAdd(level, 1))});
}

void TemplateAnalyticsManager::LogIdleLevelUp(int level, double reward, double softCurrency, double hardCurrency) {
    // A design event takes a single value, so the reward and the two currencies need three events,
    // tied together by the same reported level.
    const std::string reported = std::to_string(Base::SaturatingAdd(level, 1));
    LogDesignEvent(reward, {"LevelUp", reported});
    LogDesignEvent(softCurrency, {"LevelUpSoft", reported});
    LogDesignEvent(hardCurrency, {"LevelUpHard", reported});
}

void TemplateAnalyticsManager::LogIdleWorldAvailable(int world) {
    // Worlds are shifted like levels: world 0 is reported as "1", here and in LogIdleSelectWorld.
    LogDesignEvent({"World", std::to_string(Base::SaturatingAdd(world, 1))});
}

void TemplateAnalyticsManager::LogIdleSelectWorld(int world) {
    LogDesignEvent({"SelectWorld", std::to_string(Base::SaturatingAdd(world, 1))});
}

void TemplateAnalyticsManager::LogUpgradeInterval(UpgradeType upgradeType, EnumerationValue currencyType) {
    // The total is read once and used both for the interval and as the new mark, so no time is
    // lost between two intervals. The old mark has to be read before SetUpgradeSeconds replaces
    // it: marks at 500 and 740 seconds online give 240. The mark belongs to the upgrade type,
    // though the event names only the currency.
    const double onlineSeconds = GetTotalOnlineSeconds();
    LogDesignEvent(onlineSeconds - GetUpgradeSeconds(upgradeType), {"UpgradeInterval", currencyType.GetName()});
    SetUpgradeSeconds(upgradeType, onlineSeconds);
}

// Prompts

void TemplateAnalyticsManager::LogRequest(EnumerationValue type) {
    LogDesignEvent({"Request", type.GetName()});
}

void TemplateAnalyticsManager::LogRequestIgnored(EnumerationValue type) {
    LogDesignEvent({"RequestIgnored", type.GetName()});
}

void TemplateAnalyticsManager::LogRequestDenied(EnumerationValue type) {
    LogDesignEvent({"RequestDenied", type.GetName()});
}

void TemplateAnalyticsManager::LogRequestDisabled(EnumerationValue type) {
    LogDesignEvent({"RequestDisabled", type.GetName()});
}

void TemplateAnalyticsManager::LogRequestAccepted(EnumerationValue type, std::optional<bool> enabled) {
    // An absent flag needs a word of its own, since LogDesignEvent would drop an empty text.
    LogDesignEvent({"RequestAccepted", type.GetName(), enabled ? ToText(*enabled) : "unknown"});
}

}  // namespace Template
