/*
 * Keeps the player's rewarded videos as hourly counts, newest hour first, and answers questions by
 * summing them. The list is parsed from the save game once and then changed in memory, and
 * StoreTrackingWindowList trims it and writes it back. The time of the last video is a separate
 * entry, so simulated videos can raise the counts without moving it.
 */
#include <algorithm>

#include "framework/data/json/jsonic_helper.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "services/monetisation/adverts/advert_manager.h"

namespace Quorbit::Utilities::Adverts {
namespace {

constexpr double SecondsInHour = 3600;

}  // namespace

void AdvertManager::TrackingWindow::Describe(Base::TypeBuilder<TrackingWindow>& type) {
    type.Field("EpochHour", &TrackingWindow::epochHour).Field("RewardedCount", &TrackingWindow::rewardedCount);
}

SaveGameManager& AdvertManager::GetSaveGame() const {
    return *GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

int AdvertManager::GetEpochHour() const {
    return GetEpochHour(GetRealEpochSeconds());
}

int AdvertManager::GetEpochHour(double epochSeconds) {
    // Rounds towards zero: second 7199 is still in hour 1, and 7200 begins hour 2.
    return Base::TruncateToInt(epochSeconds / SecondsInHour);
}

AdvertManager::TrackingWindowList& AdvertManager::GetTrackingWindowList() {
    if (!cachedTrackingWindowList) {
        // Text that cannot be read gives an empty history rather than none: start-up reads it for the segment.
        const std::string text = GetSaveGame().GetString(TrackingWindowListKey, "[]");
        cachedTrackingWindowList =
            Json::JsonicHelper::DeserialiseObject<TrackingWindowList>(text, false, Json::JsonTypeHandling::Auto, false)
                .value_or(TrackingWindowList());
    }
    return *cachedTrackingWindowList;
}

AdvertManager::TrackingWindow& AdvertManager::GetCurrentTrackingWindow() {
    TrackingWindowList& windows = GetTrackingWindowList();
    const int hour = GetEpochHour();
    // Adding at the front keeps the newest-first order that the trimming relies on. The reference
    // returned below points into the cached vector, so a later insertion invalidates it.
    if (windows.empty() || windows.front().epochHour != hour) windows.insert(windows.begin(), {hour, 0});
    return windows.front();
}

void AdvertManager::StoreTrackingWindowList() {
    TrackingWindowList& windows = GetTrackingWindowList();
    const int expiry = Base::SaturatingSubtract(GetEpochHour(), HoursInWeek);
    // Everything behind the first expired window is older still, so one cut is enough. At hour
    // 1000 the expiry is 832: window 833 stays and 832 goes.
    windows.erase(std::ranges::find_if(windows, [expiry](const auto& window) { return window.epochHour <= expiry; }),
                  windows.end());
    GetSaveGame().SetString(TrackingWindowListKey,
                            Json::JsonicHelper::SerialiseObject(windows, false, Json::JsonTypeHandling::Auto));
}

void AdvertManager::CountVideoReward() {
    TrackingWindow& window = GetCurrentTrackingWindow();
    window.rewardedCount = Base::SaturatingAdd(window.rewardedCount, 1);
    StoreTrackingWindowList();
}

void AdvertManager::NoteVideoRewardComplete() {
    CountVideoReward();
    SetVideoRewardCompleteTime(GetRealEpochSeconds());
}

int AdvertManager::GetVideoRewardCount(double startTime, double endTime) {
    // The times widen to whole hours: 3700 to 7300 covers hours 1 and 2, so a video at second 3600
    // counts too.
    const int first = GetEpochHour(startTime);
    const int last = GetEpochHour(endTime);
    int count = 0;
    for (const TrackingWindow& window : GetTrackingWindowList())
        if (window.epochHour >= first && window.epochHour <= last)
            count = Base::SaturatingAdd(count, window.rewardedCount);
    return count;
}

double AdvertManager::GetVideoRewardCompleteTime() const {
    return GetSaveGame().GetDouble(RewardedVideoCompleteKey);
}

void AdvertManager::SetVideoRewardCompleteTime(double value) {
    GetSaveGame().SetDouble(RewardedVideoCompleteKey, value);
}

void AdvertManager::TrackDebugAdvert(AdType type) {
    if (type == AdType::VideoReward) CountVideoReward();
}

double AdvertManager::GetTimeSinceVideoRewardComplete() const {
    // Before the first video the stored time is 0, so the answer is the whole time since the
    // epoch.
    return GetRealEpochSeconds() - GetVideoRewardCompleteTime();
}

Base::OrderedMap<int, int> AdvertManager::GetDailyVideoRewardCount() {
    Base::OrderedMap<int, int> counts;
    for (const TrackingWindow& window : GetTrackingWindowList()) {
        // Days are 24-hour spans back from now, not calendar days: at hour 1000, window 977 falls
        // in day 0 and 976 in day 1. Days without a window get no entry.
        int& count = counts.GetOrAdd(Base::SaturatingSubtract(GetEpochHour(), window.epochHour) / HoursInDay);
        count = Base::SaturatingAdd(count, window.rewardedCount);
    }
    return counts;
}

}  // namespace Quorbit::Utilities::Adverts
