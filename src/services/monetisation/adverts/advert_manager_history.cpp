#include <algorithm>

#include "framework/data/json/jsonic_helper.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "services/monetisation/adverts/advert_manager.h"

namespace Quorbit::Utilities::Adverts {
namespace {

constexpr std::string_view TrackingWindowListKey = "AdvertManager_TrackingWindowList";
constexpr std::string_view RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
constexpr double SecondsInHour = 3600;
constexpr int HoursInDay = 24;
constexpr int HoursInWeek = 168;

}  // namespace

void AdvertManager::TrackingWindow::Describe(Base::TypeBuilder<TrackingWindow>& type) {
    type.Field("EpochHour", &TrackingWindow::epochHour).Field("RewardedCount", &TrackingWindow::rewardedCount);
}

SaveGameManager& AdvertManager::GetSaveGame() const {
    return *GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

int AdvertManager::GetEpochHour() const {
    return Base::TruncateToInt(GetRealEpochSeconds() / SecondsInHour);
}

std::vector<AdvertManager::TrackingWindow>& AdvertManager::GetTrackingWindowList() {
    if (!cachedTrackingWindowList) {
        const std::string text = GetSaveGame().GetString(TrackingWindowListKey, "[]");
        cachedTrackingWindowList = Json::JsonicHelper::DeserialiseObject<std::vector<TrackingWindow>>(
                                       text, false, Json::JsonTypeHandling::Auto, false)
                                       .value_or(std::vector<TrackingWindow>());
    }
    return *cachedTrackingWindowList;
}

void AdvertManager::CountVideoReward() {
    std::vector<TrackingWindow>& windows = GetTrackingWindowList();
    const int hour = GetEpochHour();
    if (windows.empty() || windows.front().epochHour != hour) windows.insert(windows.begin(), {hour, 0});
    windows.front().rewardedCount = Base::SaturatingAdd(windows.front().rewardedCount, 1);

    const auto isExpired = [hour](const TrackingWindow& window) { return window.epochHour <= hour - HoursInWeek; };
    windows.erase(std::ranges::find_if(windows, isExpired), windows.end());
    GetSaveGame().SetString(TrackingWindowListKey,
                            Json::JsonicHelper::SerialiseObject(windows, false, Json::JsonTypeHandling::Auto));
}

void AdvertManager::NoteVideoRewardComplete() {
    CountVideoReward();
    GetSaveGame().SetDouble(RewardedVideoCompleteKey, GetRealEpochSeconds());
}

void AdvertManager::TrackDebugAdvert(AdType type) {
    if (type == AdType::VideoReward) CountVideoReward();
}

double AdvertManager::GetTimeSinceVideoRewardComplete() const {
    return GetRealEpochSeconds() - GetSaveGame().GetDouble(RewardedVideoCompleteKey);
}

Base::OrderedMap<int, int> AdvertManager::GetDailyVideoRewardCount() {
    Base::OrderedMap<int, int> counts;
    for (const TrackingWindow& window : GetTrackingWindowList()) {
        int& count = counts.GetOrAdd(Base::SaturatingSubtract(GetEpochHour(), window.epochHour) / HoursInDay);
        count = Base::SaturatingAdd(count, window.rewardedCount);
    }
    return counts;
}

}  // namespace Quorbit::Utilities::Adverts
