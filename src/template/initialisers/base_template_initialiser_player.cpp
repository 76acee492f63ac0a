// Who the player is, and the links that brought them here.

#include "engine/core/machine/clock.h"
#include "framework/data/balance/meta_data_storage_template.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/locale.h"
#include "platform/device/installation.h"
#include "template/initialisers/base_template_initialiser.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

constexpr std::string_view FirstLaunchTimeKey = "BaseTemplateInitialiser_FirstLaunchTime";
constexpr std::string_view PlayerIdKey = "BaseTemplateInitialiser_PlayerID";
constexpr std::string_view DebugOffsetDaysKey = "BaseTemplateInitialiser_DebugOffsetDays";
constexpr std::string_view DebugLimitedNoAdsKey = "BaseTemplateInitialiser_DebugLimitedNoAds";
constexpr double SecondsPerDay = 86400;

Base::DateTime GetLocalNow() {
    return Engine::Service<Engine::Clock>().GetLocalNow();
}

// An unlisted region gives an empty tier, and if a region has several rows the first decides.
std::string FindTier(const MetaDataStorageTemplate& sheet, const std::string& region) {
    for (const auto& row : sheet.GetDataStorage<MetaDataStorageTemplateSegmentTier>()) {
        if (row->region == region) return row->tier;
    }
    return {};
}

}  // namespace

// Until a time has been stored, this returns the present moment and stores nothing, so the answer
// moves along with the clock.
double BaseTemplateInitialiser::GetFirstLaunchTime() const {
    return saveGameManager->GetDouble(FirstLaunchTimeKey, GetLocalNow().ToEpochSeconds());
}

void BaseTemplateInitialiser::SetFirstLaunchTime(double seconds) {
    saveGameManager->SetDouble(FirstLaunchTimeKey, seconds);
}

// Midnight of the local date, shifted by whole debug days: an offset of 2 adds 172800 seconds.
double BaseTemplateInitialiser::GetLocalDayEpochSeconds() const {
    return GetLocalNow().GetDate().ToEpochSeconds() + GetDebugOffsetDays() * SecondsPerDay;
}

std::string BaseTemplateInitialiser::GetPlayerId() const {
    // The device identifier is asked for only when no player identifier is stored. It then becomes
    // the stored one, and later calls return that even if the device's own changes.
    if (!saveGameManager->HasKey(PlayerIdKey)) return saveGameManager->GetOrSetString(PlayerIdKey, GetDeviceId());
    return saveGameManager->GetString(PlayerIdKey);
}

std::string BaseTemplateInitialiser::GetDeviceId() const {
    return Engine::Service<Platform::IInstallation>().GetDeviceId();
}

bool BaseTemplateInitialiser::ApplicationInstalled(const std::string& applicationIdentifier) {
    return Engine::Service<Platform::IInstallation>().IsApplicationInstalled(applicationIdentifier);
}

// Rows are tried in sheet order and the first whose requirements are met wins, so a broad row
// hides the narrower ones below it. When none fits, the segment is "default".
std::string BaseTemplateInitialiser::GetSegment() const {
    const std::string tier = FindTier(*templateMetaData, Quorbit::Locale::GetRegion());
    // Clamped because the clock may have been set back since the first launch.
    const double secondsPlayed = std::max(0.0, GetLocalNow().ToEpochSeconds() - GetFirstLaunchTime());
    // Days count from 1 and run 24 hours from the first launch, not from midnight: 3600 seconds
    // give 1.04, so day 1, and 90000 give 2.04, so day 2.
    const int day = Base::TruncateToInt(secondsPlayed / SecondsPerDay + 1);
    const int secondsSinceAdvert = Base::TruncateToInt(advertManager->GetTimeSinceVideoRewardComplete());
    const auto advertCounts = advertManager->GetDailyVideoRewardCount();

    for (const auto& row : templateMetaData->GetDataStorage<MetaDataStorageTemplateSegment>()) {
        if (row->CheckRequirements(tier, day, false, advertCounts, secondsSinceAdvert)) return row->GetId();
    }
    return "default";
}

std::string BaseTemplateInitialiser::GetDeepLinkIdentifier() const {
    return runtimeConfiguration->deepLinkIdentifier;
}

std::string BaseTemplateInitialiser::GetIntentData() {
    return Engine::Service<Platform::IInstallation>().GetLaunchLink();
}

void BaseTemplateInitialiser::RegisterDeviceDeepLink(const std::string& url) {
    if (!url.empty()) RegisterDeepLink(url);
}

void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    const std::optional<Platform::Url> link = Platform::Url::TryParse(url);
    // Text that does not parse, or a link of another scheme, is dropped without a word to the
    // caller.
    if (!link || link->GetScheme() != runtimeConfiguration->GetDeepLinkScheme()) return;
    // Stored before it is raised, so actions registered later still receive it, even if a handler
    // throws now.
    deepLinkList.push_back(*link);
    try {
        OnDeepLink.Raise(*link, firstSession);
    } catch (const std::exception&) {
        // A link is outside input, and must not be able to stop the game.
    }
}

Base::Connection BaseTemplateInitialiser::RegisterDeepLinkAction(DeepLinkAction action) {
    // Links that arrived earlier are replayed to the new action first. The loop runs over a copy,
    // since an action that registers another link would grow the list and invalidate the
    // iteration.
    for (const Platform::Url& link : std::vector(deepLinkList)) action(link, firstSession);
    return OnDeepLink.Connect(std::move(action));
}

int BaseTemplateInitialiser::GetDebugOffsetDays() const {
    return saveGameManager->GetInt(DebugOffsetDaysKey);
}

void BaseTemplateInitialiser::SetDebugOffsetDays(int days) {
    saveGameManager->SetInt(DebugOffsetDaysKey, days);
}

bool BaseTemplateInitialiser::GetDebugLimitedNoAds() const {
    return saveGameManager->GetBoolean(DebugLimitedNoAdsKey);
}

void BaseTemplateInitialiser::SetDebugLimitedNoAds(bool value) {
    saveGameManager->SetBoolean(DebugLimitedNoAdsKey, value);
}

}  // namespace Template
