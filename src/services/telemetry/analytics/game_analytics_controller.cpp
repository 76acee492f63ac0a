/*
 * Translates the manager's events into calls on the analytics SDK. LogCustomEvent picks a handler
 * by event name, and the handler reads its parameters through the typed lookups, which report
 * failure when a key is absent or holds an unsuitable kind. Depending on the handler, a failed
 * lookup drops the event, leaves out one piece or sends a default. Advert events are mapped member
 * by member, and activation switches event submission on and off.
 */
#include "services/telemetry/analytics/game_analytics_controller.h"

#include "base/text.h"
#include "engine/core/services.h"
#include "framework/utilities/extensions/object_extensions.h"
#include "platform/sdk/analytics_sdk.h"
#include "services/telemetry/analytics/analytics_manager.h"

namespace Quorbit::Analytics {
namespace {

Platform::IAnalyticsSdk& GetSdk() {
    return Engine::Service<Platform::IAnalyticsSdk>();
}

Platform::GAAdAction ToSdk(AdvertMode mode) {
    switch (mode) {
        case AdvertMode::Shown: return Platform::GAAdAction::Show;
        case AdvertMode::Failure: return Platform::GAAdAction::FailedShow;
        case AdvertMode::Clicked: return Platform::GAAdAction::Clicked;
        case AdvertMode::Reward: return Platform::GAAdAction::RewardReceived;
    }
    // Reached only by a value outside the enumeration, since each member returns above.
    return Platform::GAAdAction::Undefined;
}

Platform::GAAdType ToSdk(AdvertType type) {
    switch (type) {
        case AdvertType::Banner: return Platform::GAAdType::Banner;
        case AdvertType::Interstitial: return Platform::GAAdType::Interstitial;
        case AdvertType::VideoReward: return Platform::GAAdType::RewardedVideo;
        case AdvertType::OfferWall: return Platform::GAAdType::OfferWall;
    }
    return Platform::GAAdType::Undefined;
}

std::optional<float> FindFloat(const EventData& eventData) {
    float value = 0;
    // The number counts only when it is stored as a float. With an int32 or a double the result is
    // empty, and the caller sends its event without a value.
    if (!GameAnalyticsController::GetEventDataFloat(eventData, AnalyticsManager::ValueParameterKey, value)) return {};
    return value;
}

}  // namespace

bool GameAnalyticsController::GetEventDataString(const EventData& eventData, const std::string& key,
                                                 std::string& value) {
    const EventValue* found = eventData.Find(key);
    // Numbers are refused, but a value that is neither number nor text succeeds with an empty
    // string. A result of true therefore does not promise any text.
    if (!found || ObjectExtensions::IsNumber(found)) return false;
    const auto* text = std::get_if<std::string>(found);
    value = text ? *text : std::string();
    return true;
}

bool GameAnalyticsController::GetEventDataInteger(const EventData& eventData, const std::string& key,
                                                  std::int32_t& value) {
    // The kind must match exactly, so an int64 is refused even when it would fit. On failure,
    // value keeps what the caller put in it.
    const auto* found = FindValue<std::int32_t>(eventData, key);
    if (found) value = *found;
    return found != nullptr;
}

bool GameAnalyticsController::GetEventDataFloat(const EventData& eventData, const std::string& key, float& value) {
    const auto* found = FindValue<float>(eventData, key);
    if (found) value = *found;
    return found != nullptr;
}

void GameAnalyticsController::SetupController(AnalyticsManager&, int) {}

void GameAnalyticsController::SetPlayerId(const std::string& id) {
    GetSdk().SetCustomId(id);
}

void GameAnalyticsController::SetExperiment(const std::string& experiment) {
    GetSdk().SetCustomDimension01(experiment);
}

void GameAnalyticsController::SetSegment(const std::string& segment) {
    GetSdk().SetCustomDimension02(segment);
}

void GameAnalyticsController::Activate() {
    // A repeated call while active does nothing, so it does not subscribe to the impressions
    // again.
    if (activated) return;
    auto& sdk = GetSdk();
    sdk.SetEnabledEventSubmission(true);
    sdk.SubscribeMaxImpressions();
    sdk.SubscribeIronSourceImpressions();
    activated = true;
}

void GameAnalyticsController::Deactivate() {
    if (activated) GetSdk().SetEnabledEventSubmission(false);
    activated = false;
}

// The service hears of revenue through its own impression listeners.
void GameAnalyticsController::LogAdvertRevenue(const RevenueData&) {}

void GameAnalyticsController::LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                                        const std::string& placement) {
    GetSdk().NewAdEvent(ToSdk(mode), ToSdk(type), provider, placement);
}

void GameAnalyticsController::LogCustomEvent(const std::string& eventName, const EventData& eventData) {
    // Names other than these five are ignored: TotalPlayTime and TutorialComplete, for example,
    // reach this method but send nothing.
    if (eventName == AnalyticsManager::ProgressionEventName) {
        LogProgression(eventData);
    } else if (eventName == AnalyticsManager::ResourceEventName) {
        LogResource(eventData);
    } else if (eventName == AnalyticsManager::DesignEventName) {
        LogDesign(eventData);
    } else if (eventName == AnalyticsManager::MonetisationEventName) {
        LogMonetisation(eventData);
    } else if (eventName == AnalyticsManager::DebugEventName) {
        LogDebug(eventData);
    }
}

void GameAnalyticsController::LogProgression(const EventData& eventData) {
    // A missing status does not stop the event, which then goes out as Undefined.
    auto status = Platform::ProgressionStatus::Undefined;
    GetEventDataEnumeration(eventData, AnalyticsManager::StatusParameterKey, status);

    std::vector<std::string> names(1);
    // The first name is required; without it nothing is sent.
    if (!GetEventDataString(eventData, AnalyticsManager::FirstParameterKey, names[0])) return;
    std::string second;
    std::string third;
    // The third name is read only when there is a second, so the levels have no gap. With First
    // "World" and Third "Boss" but no Second, only "World" is sent.
    if (GetEventDataString(eventData, AnalyticsManager::SecondParameterKey, second)) {
        names.push_back(second);
        if (GetEventDataString(eventData, AnalyticsManager::ThirdParameterKey, third)) names.push_back(third);
    }

    std::int32_t score = 0;
    // A missing score is sent as no score at all, which keeps it distinct from a score of 0.
    const bool scored = GetEventDataInteger(eventData, AnalyticsManager::ScoreParameterKey, score);
    GetSdk().NewProgressionEvent(status, names, scored ? std::optional(score) : std::nullopt);
}

void GameAnalyticsController::LogResource(const EventData& eventData) {
    auto flow = Platform::ResourceFlow::Undefined;
    std::string itemType;
    std::string itemId;
    float amount = 0;
    std::string currency;
    // All five parameters are required, and the first that fails drops the event. The amount must
    // be a float: one logged as a double or an integer sends nothing.
    if (GetEventDataEnumeration(eventData, AnalyticsManager::FlowTypeParameterKey, flow) &&
        GetEventDataString(eventData, AnalyticsManager::ItemTypeParameterKey, itemType) &&
        GetEventDataString(eventData, AnalyticsManager::ItemIdParameterKey, itemId) &&
        GetEventDataFloat(eventData, AnalyticsManager::AmountParameterKey, amount) &&
        GetEventDataString(eventData, AnalyticsManager::CurrencyParameterKey, currency)) {
        GetSdk().NewResourceEvent(flow, currency, amount, itemType, itemId);
    }
}

// The id's pieces are under "0", "1" and so on, up to the first number that is missing.
void GameAnalyticsController::LogDesign(const EventData& eventData) {
    std::vector<std::string> parts;
    // A piece that is a number is left out, but the count goes on past it. With "0" as "Shop", "1"
    // as the integer 5 and "2" as "Open", the id is "Shop:Open"; without any "1", it would be
    // "Shop".
    for (int index = 0; eventData.Contains(std::to_string(index)); ++index) {
        std::string part;
        if (GetEventDataString(eventData, std::to_string(index), part)) parts.push_back(std::move(part));
    }
    // Without a single usable piece there is no id to send, even if a value is present.
    if (parts.empty()) return;
    GetSdk().NewDesignEvent(Base::Join(parts, ":"), FindFloat(eventData));
}

void GameAnalyticsController::LogMonetisation(const EventData& eventData) {
    // The event name is the first piece, so the id is not empty even when the three parameters are
    // missing. A missing one is skipped: First "Pack" and Currency "USD" without Second give
    // "Monetisation:Pack:USD".
    std::vector<std::string> parts{AnalyticsManager::MonetisationEventName};
    for (const char* key : {AnalyticsManager::FirstParameterKey, AnalyticsManager::SecondParameterKey,
                            AnalyticsManager::CurrencyParameterKey}) {
        std::string part;
        if (GetEventDataString(eventData, key, part)) parts.push_back(std::move(part));
    }
    GetSdk().NewDesignEvent(Base::Join(parts, ":"), FindFloat(eventData));
}

void GameAnalyticsController::LogDebug(const EventData& eventData) {
    // The message may be of any kind, since ToText turns each into text; without one, nothing is
    // sent.
    if (const EventValue* message = eventData.Find(AnalyticsManager::ValueParameterKey))
        GetSdk().NewErrorEvent(Platform::ErrorSeverity::Debug, ToText(*message));
}

}  // namespace Quorbit::Analytics
