/*
 * Gives the player rewards in exchange for watching a video: a larger offline payout, campaign
 * time, spins and opportunities. The adverts all start in ShowVideoReward, which in no-ads mode
 * skips the video and grants the reward on the next frame, so the code that asks for one needs no
 * case of its own for that mode. Campaign end time and daily spins live in the save and are worked
 * out against the clock or the day when they are read; nothing here ticks them down.
 * SetupRewardedVideoData has to run before GetRewardedVideoData can find a row.
 */
#include <algorithm>

#include "base/errors.h"
#include "base/number_format.h"
#include "framework/data/save/save_game_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

using Self = Engine::Handle<IdleTemplateGameManager>;

// These names are how the values are found in the player's save, so changing one leaves the stored
// value behind.
constexpr std::string_view CampaignEndTimeKey = "IdleGameManager_CampaignEndTime";
constexpr std::string_view CampaignOfflineTimeKey = "IdleGameManager_CampaignOfflineTime";
constexpr std::string_view SpinDayKey = "IdleGameManager_SpinDay";
constexpr std::string_view DailySpinCountKey = "IdleGameManager_DailySpinCount";

// The action is taken by value because the coroutine outlives the call that started it. Waiting a
// frame means ShowVideoReward has already returned true when the action runs.
Engine::Routine RunNextFrame(IdleTemplateGameManager::Action action) {
    co_await Engine::NextFrame();
    if (action) action();
}

}  // namespace

// Placements

bool IdleTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    // In no-ads mode no video is needed, so neither the supply of adverts nor the cap of the
    // placement counts.
    if (IsNoAdsMode()) return true;
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement);
}

bool IdleTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                                              FailedAction onFailed, const std::string& placement) {
    // Only onComplete is used in no-ads mode: nothing can be cancelled or fail, so the other two
    // callbacks are dropped uncalled.
    if (!IsNoAdsMode())
        return BasicTemplateGameManager::ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled),
                                                         std::move(onFailed), placement);
    StartRoutine(RunNextFrame(std::move(onComplete)));
    return true;
}

// In no-ads mode a video reward is passed on as available even when the advert manager reports
// none; other advert types keep the reported value.
void IdleTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(
        adType, available || (adType == AdType::VideoReward && IsNoAdsMode()));
}

bool IdleTemplateGameManager::AllowRequestAdvert(AdType adType) const {
    return adType != AdType::Banner || SupportsBanners();
}

// Caps are kept per placement, so each placement has its own event. Losing the video raises false
// for all of them, but gaining one raises true only where no cap applies; a capped placement gets
// no event from this loop.
void IdleTemplateGameManager::OnVideoRewardAvailabilityChange(bool available) {
    const std::pair<const char*, Base::Event<bool> IdleTemplateGameManager::*> placements[] = {
        {OfflineEarningsPlacement, &IdleTemplateGameManager::OfflineEarningsAvailabilityHasChanged},
        {CampaignPlacement, &IdleTemplateGameManager::CampaignAvailabilityHasChanged},
        {SpinPlacement, &IdleTemplateGameManager::SpinAvailabilityHasChanged},
        {SpinMultiplierPlacement, &IdleTemplateGameManager::SpinMultiplierAvailabilityHasChanged},
    };
    for (const auto& [placement, event] : placements) {
        if (!available) {
            (this->*event).Raise(false);
            continue;
        }
        // Given to IsAdvertCapped as a callback, so it holds a handle instead of a bare pointer
        // and asks again whether there is a video before it raises true.
        const auto uncapped = [self = Self(this), event = event] {
            if (self && self->GetAdvertManager()->HasAdvert(AdType::VideoReward)) ((*self).*event).Raise(true);
        };
        if (!IsAdvertCapped(AdType::VideoReward, placement, uncapped)) (this->*event).Raise(true);
    }
}

// The offline bonus

void IdleTemplateGameManager::OfflineRewardAdvert(
    std::shared_ptr<DeferredCurrencyChange> reward,
    std::function<void(bool, std::shared_ptr<DeferredCurrencyChange>)> onComplete) {
    // Lets callers pass an empty onComplete.
    const auto finish = [onComplete](bool watched, std::shared_ptr<DeferredCurrencyChange> change) {
        if (onComplete) onComplete(watched, std::move(change));
    };
    const auto completed = [self = Self(this), reward, finish] {
        const double multiplier = self->GetOfflineAdvertMultiplier();
        const double amount = reward->GetAmount();
        // The bonus is only what comes on top of the reward: with an amount of 100 and a
        // multiplier of 3 it is 100 * 3 - 100 = 200. The callback gets this bonus with true, and
        // the original reward with false.
        auto bonus = DeferredCurrencyChange::Create(reward, amount * multiplier - amount);
        self->LogCurrencySource("OfflineBonus", Base::FormatNumber(multiplier), bonus->GetAmount());
        finish(true, std::move(bonus));
    };
    // Cancelling, failing and not being able to start all end here, so the caller gets the
    // unchanged reward back.
    const auto refused = [reward, finish] { finish(false, reward); };
    if (!ShowVideoReward(
            AdvertServedReason::Offline, completed, refused, [refused](const std::string&) { refused(); },
            OfflineEarningsPlacement))
        refused();
}

// The campaign

void IdleTemplateGameManager::CampaignAdvert(std::function<void(bool)> onComplete) {
    const auto finish = [onComplete](bool result) {
        if (onComplete) onComplete(result);
    };
    // New time is added to what is left, or to now if the campaign has run out. With 600 seconds
    // left the end becomes now + 600 + CampaignDuration; with an end 50 seconds in the past it
    // becomes now + CampaignDuration. The cap keeps it within MaximumCampaignAhead of now.
    const auto completed = [self = Self(this), finish] {
        const double now = self->GetRealEpochSeconds();
        self->SetCampaignEndTime(
            std::min(std::max(now, self->GetCampaignEndTime()) + CampaignDuration, self->GetMaximumCampaignEndTime()));
        finish(true);
    };
    if (!ShowVideoReward(
            AdvertServedReason::Campaign, completed, [finish] { finish(false); },
            [finish](const std::string&) { finish(false); }, CampaignPlacement))
        finish(false);
}

int IdleTemplateGameManager::GetCampaignTimeRemaining() const {
    // An end time in the past gives 0, never a negative number.
    return std::max(0, Base::TruncateToInt(GetCampaignEndTime() - GetRealEpochSeconds()));
}

int IdleTemplateGameManager::GetCampaignCount() const {
    if (IsNoAdsMode()) return MaximumCampaignCount;
    // Rounds up to whole hours, so a started hour counts: 1 second left gives 1, 3600 gives 1,
    // 3601 gives 2 and 0 gives 0.
    return (GetCampaignTimeRemaining() + secondsPerHour - 1) / secondsPerHour;
}

// The limit moves along with the clock, so it has to be worked out afresh for each advert.
double IdleTemplateGameManager::GetMaximumCampaignEndTime() const {
    return GetRealEpochSeconds() + MaximumCampaignAhead;
}

int IdleTemplateGameManager::GetMaximumCampaignOfflineTime() const {
    return Base::SaturatingAdd(GetMaximumOfflineTime(), GetCampaignOfflineTime());
}

int IdleTemplateGameManager::GetTotalMaximumOfflineTime() const {
    return Base::SaturatingAdd(GetGlobals().maximumManagedOfflineTime, MaximumCampaignAhead);
}

double IdleTemplateGameManager::GetCampaignEndTime() const {
    return GetSaveGameManager()->GetDouble(CampaignEndTimeKey);
}

void IdleTemplateGameManager::SetCampaignEndTime(double value) {
    GetSaveGameManager()->SetDouble(CampaignEndTimeKey, value);
}

int IdleTemplateGameManager::GetCampaignOfflineTime() const {
    return GetSaveGameManager()->GetInt(CampaignOfflineTimeKey);
}

void IdleTemplateGameManager::SetCampaignOfflineTime(int value) {
    GetSaveGameManager()->SetInt(CampaignOfflineTimeKey, value);
}

bool IdleTemplateGameManager::ShowCampaign() {
    return presenter->ShowCampaign();
}

// Spins

int IdleTemplateGameManager::GetDailySpinCount() {
    // Leaves the saved day and count untouched.
    if (IsNoAdsMode()) return 0;
    const int today = GetToday();
    // The first read on another day refills the count, which is why this getter writes to the save
    // and is not const. The day is stored too, so later reads that day return what is left.
    if (today != GetSpinDay()) {
        SetSpinDay(today);
        SetDailySpinCount(GetGlobals().spinsPerDay);
    }
    // On the day of first launch GetSpinDay falls back to today and no refill is stored; the
    // fallback here then supplies the full number of spins.
    return GetSaveGameManager()->GetInt(DailySpinCountKey, GetGlobals().spinsPerDay);
}

// Read GetDailySpinCount first on a new day: a value stored while the saved day is still the old
// one is overwritten by the refill at the next read.
void IdleTemplateGameManager::SetDailySpinCount(int value) {
    GetSaveGameManager()->SetInt(DailySpinCountKey, value);
}

int IdleTemplateGameManager::GetSpinDay() const {
    return GetSaveGameManager()->GetInt(SpinDayKey, GetFirstLaunchDay());
}

void IdleTemplateGameManager::SetSpinDay(int value) {
    GetSaveGameManager()->SetInt(SpinDayKey, value);
}

IdleTemplateGameManager::Rows<MetaDataStorageIdleSpin> IdleTemplateGameManager::GetSpinList() const {
    return GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleSpin>();
}

// A cancelled, failed or unstarted video all lead to onFailed. The multiplier has its own
// placement, so it is capped apart from the spin itself. The daily count is not changed here.
void IdleTemplateGameManager::SpinAdvert(Action onComplete, Action onFailed, bool multiplier) {
    const auto failed = [onFailed] {
        if (onFailed) onFailed();
    };
    if (!ShowVideoReward(
            AdvertServedReason::Spin, std::move(onComplete), failed, [failed](const std::string&) { failed(); },
            multiplier ? SpinMultiplierPlacement : SpinPlacement))
        failed();
}

// Opportunities and power-ups

bool IdleTemplateGameManager::ShowOpportunityAdvert(Action completeAction, Action cancelledAction,
                                                    FailedAction failedAction, const std::string& placement) {
    // Wraps both completion and cancellation, since the video was on screen in either case; a
    // failure leaves opportunityShownTime as it was. The time is set before the wrapped action
    // runs, so the action already sees the new value.
    const auto noteShown = [self = Self(this)](const Action& then) {
        return [self, then] {
            if (self) self->opportunityShownTime = self->GetRealEpochSeconds();
            if (then) then();
        };
    };
    return ShowVideoReward(AdvertServedReason::Opportunity, noteShown(completeAction), noteShown(cancelledAction),
                           std::move(failedAction), placement);
}

void IdleTemplateGameManager::ForcePowerUp(MetaDataStorageIdleRewardedVideo::Type type, float value) {
    if (adsController) adsController->ForcePowerUp(type, value);
}

void IdleTemplateGameManager::SetupRewardedVideoData() {
    // Clearing first drops types that the sheet no longer has. If two rows share a type, the later
    // one wins.
    rewardedVideoMap.clear();
    for (const auto& row : GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleRewardedVideo>())
        rewardedVideoMap.insert_or_assign(row->type, row);
}

const MetaDataStorageIdleRewardedVideo& IdleTemplateGameManager::GetRewardedVideoData(
    MetaDataStorageIdleRewardedVideo::Type adType) const {
    const auto found = rewardedVideoMap.find(adType);
    // A type without a row is an error in the balance data, so it throws instead of returning a
    // default.
    if (found == rewardedVideoMap.end()) throw Base::Error("No Data for ad type {}", Base::NameOf(adType));
    return *found->second;
}

}  // namespace Template
