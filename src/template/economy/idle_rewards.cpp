/*
 * Offers the idle game's rewarded videos and applies what they earn. Each request hands callbacks
 * and a placement to the manager's ShowVideoReward, which passes them on to the base class or, in
 * no-ads mode, completes on the next frame without a video. Rewards are granted inside the
 * completion callback, so nothing changes before the video ends. The campaign's end, its offline
 * time and the daily spins live in the save and are read again on every call, while the
 * rewarded-video rows sit in a map that SetupRewardedVideoData has to fill before
 * GetRewardedVideoData can find anything.
 */
#include "template/economy/idle_rewards.h"

#include <algorithm>

#include "base/errors.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/monetisation/power_ups/ads_controller.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

using Self = Engine::Handle<IdleTemplateGameManager>;
using AdType = IdleTemplateGameManager::AdType;

// These names are stored in players' saves. Renaming one makes the value saved under it read as
// missing.
constexpr std::string_view CampaignEndTimeKey = "IdleGameManager_CampaignEndTime";
constexpr std::string_view CampaignOfflineTimeKey = "IdleGameManager_CampaignOfflineTime";
constexpr std::string_view SpinDayKey = "IdleGameManager_SpinDay";
constexpr std::string_view DailySpinCountKey = "IdleGameManager_DailySpinCount";

/// A campaign never ends further ahead than this.
constexpr int MaximumCampaignAhead = 4 * IdleTemplateGameManager::secondsPerHour;

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the time the next frame comes.
Engine::Routine RunNextFrame(IdleTemplateGameManager::Action action) {
    co_await Engine::NextFrame();
    if (action) action();
}

}  // namespace

// The cast holds because the manager derives from IdleRewards and the protected constructor keeps
// anyone from creating an IdleRewards on its own.
IdleTemplateGameManager& IdleRewards::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleRewards::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// Placements

bool IdleTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    // In no-ads mode neither a loaded video nor the placement's cap matters, because
    // ShowVideoReward will complete without showing anything.
    if (IsNoAdsMode()) return true;
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement);
}

bool IdleTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                                              FailedAction onFailed, const std::string& placement) {
    if (!IsNoAdsMode())
        return BasicTemplateGameManager::ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled),
                                                         std::move(onFailed), placement);
    // Waiting a frame lets the caller receive true before onComplete runs. In this mode
    // onCancelled and onFailed are dropped, since nothing can be cancelled or fail.
    StartRoutine(RunNextFrame(std::move(onComplete)));
    return true;
}

void IdleTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    // Reports rewarded videos as available in no-ads mode even when the advert manager has none,
    // in agreement with CanShowVideoReward.
    BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(
        adType, available || (adType == AdType::VideoReward && IsNoAdsMode()));
}

bool IdleTemplateGameManager::AllowRequestAdvert(AdType adType) const {
    return adType != AdType::Banner || SupportsBanners();
}

// Like the three queries after it, this is true throughout no-ads mode, and otherwise depends on
// both a video and the cap of its own placement.
bool IdleRewards::GetOfflineEarningsAdvertAvailable() const {
    return Owner().CanShowVideoReward(OfflineEarningsPlacement);
}

bool IdleRewards::GetCampaignAdvertAvailable() const {
    return Owner().CanShowVideoReward(CampaignPlacement);
}

bool IdleRewards::GetSpinAdvertAvailable() const {
    return Owner().CanShowVideoReward(SpinPlacement);
}

bool IdleRewards::GetSpinMultiplierAdvertAvailable() const {
    return Owner().CanShowVideoReward(SpinMultiplierPlacement);
}

void IdleRewards::RegisterOfflineEarningsAdvertButton() {
    Owner().RegisterVideoRewardButton(OfflineEarningsPlacement);
}

void IdleRewards::RegisterCampaignAdvertButton() {
    Owner().RegisterVideoRewardButton(CampaignPlacement);
}

void IdleRewards::RegisterSpinAdvertButton() {
    Owner().RegisterVideoRewardButton(SpinPlacement);
}

void IdleRewards::OnVideoRewardAvailabilityChange(bool available) {
    auto& manager = Owner();
    // Pairs each placement with a pointer to its event, so that one loop serves them all. A new
    // placement needs a row here, or its listeners hear nothing.
    const std::pair<const char*, Base::Event<bool> IdleRewards::*> placements[] = {
        {OfflineEarningsPlacement, &IdleRewards::OfflineEarningsAvailabilityHasChanged},
        {CampaignPlacement, &IdleRewards::CampaignAvailabilityHasChanged},
        {SpinPlacement, &IdleRewards::SpinAvailabilityHasChanged},
        {SpinMultiplierPlacement, &IdleRewards::SpinMultiplierAvailabilityHasChanged},
    };
    for (const auto& [placement, event] : placements) {
        // Losing the video affects every placement alike, so false goes out at once without asking
        // about caps.
        if (!available) {
            (this->*event).Raise(false);
            continue;
        }
        // Handed to the cap check for a capped placement, to raise true later. By then the manager
        // may be gone or the video used up, so both are tested again.
        const auto uncapped = [self = Self(&manager), event = event] {
            if (self && self->GetAdvertManager()->HasAdvert(AdType::VideoReward)) ((*self).*event).Raise(true);
        };
        if (!manager.IsAdvertCapped(AdType::VideoReward, placement, uncapped)) (this->*event).Raise(true);
    }
}

// The offline bonus

void IdleRewards::OfflineRewardAdvert(std::shared_ptr<DeferredCurrencyChange> reward,
                                      std::function<void(bool, std::shared_ptr<DeferredCurrencyChange>)> onComplete) {
    const auto finish = [onComplete](bool watched, std::shared_ptr<DeferredCurrencyChange> change) {
        if (onComplete) onComplete(watched, std::move(change));
    };
    const auto completed = [self = Self(&Owner()), reward, finish] {
        const double multiplier = self->GetOfflineAdvertMultiplier();
        const double amount = reward->GetAmount();
        // The bonus is only the extra part, because the original reward still counts. With a
        // reward of 100 and a multiplier of 3 it is 100 * 3 - 100 = 200, which makes 300 together.
        auto bonus = DeferredCurrencyChange::Create(reward, amount * multiplier - amount);
        self->LogCurrencySource("OfflineBonus", Base::FormatNumber(multiplier), bonus->GetAmount());
        finish(true, std::move(bonus));
    };
    // Cancelling or failing hands back the original reward, so the player keeps the plain amount
    // and the caller can still release it.
    const auto refused = [reward, finish] { finish(false, reward); };
    if (!Owner().ShowVideoReward(
            AdvertServedReason::Offline, completed, refused, [refused](const std::string&) { refused(); },
            OfflineEarningsPlacement))
        refused();
}

double IdleRewards::GetOfflineAdvertMultiplier() const {
    return Owner().GetGlobals().offlineAdvertMultiplier;
}

// The campaign

void IdleRewards::CampaignAdvert(std::function<void(bool)> onComplete) {
    const auto finish = [onComplete](bool result) {
        if (onComplete) onComplete(result);
    };
    const auto completed = [self = Self(&Owner()), finish] {
        const double now = self->GetRealEpochSeconds();
        // Time is added to whichever is later, now or the current end, so an expired campaign
        // starts from now and a running one is extended. With now at 1000 and the end at 8200, the
        // new end is 11800. With the end at 14000 the sum would be 17600, but the limit of 1000 +
        // 14400 holds it at 15400.
        self->SetCampaignEndTime(
            std::min(std::max(now, self->GetCampaignEndTime()) + CampaignDuration, self->GetMaximumCampaignEndTime()));
        finish(true);
    };
    if (!Owner().ShowVideoReward(
            AdvertServedReason::Campaign, completed, [finish] { finish(false); },
            [finish](const std::string&) { finish(false); }, CampaignPlacement))
        finish(false);
}

/// The campaign never ends more than four hours ahead, even when the clock has been set back or the save damaged.
int IdleRewards::GetCampaignTimeRemaining() const {
    // Truncation drops part of a second, so 0.9 seconds left already counts as 0. An end in the
    // past gives a negative difference, which also becomes 0.
    return std::clamp(Base::TruncateToInt(GetCampaignEndTime() - Owner().GetRealEpochSeconds()), 0,
                      MaximumCampaignAhead);
}

int IdleRewards::GetCampaignCount() const {
    if (Owner().IsNoAdsMode()) return MaximumCampaignCount;
    constexpr int secondsPerHour = IdleTemplateGameManager::secondsPerHour;
    // Adding 3599 before dividing rounds up: 0 seconds gives 0, 1 and 3600 give 1, 3601 gives 2,
    // and the full 14400 gives 4, which equals MaximumCampaignCount.
    return (GetCampaignTimeRemaining() + secondsPerHour - 1) / secondsPerHour;
}

double IdleRewards::GetMaximumCampaignEndTime() const {
    return Owner().GetRealEpochSeconds() + MaximumCampaignAhead;
}

int IdleRewards::GetMaximumCampaignOfflineTime() const {
    // Saturating keeps a very large configured time at the integer limit instead of letting the
    // sum wrap to a negative one.
    return Base::SaturatingAdd(Owner().GetMaximumOfflineTime(), GetCampaignOfflineTime());
}

int IdleRewards::GetTotalMaximumOfflineTime() const {
    // Uses the largest campaign time possible, not the saved one, so this bound does not move as
    // campaigns are watched.
    return Base::SaturatingAdd(Owner().GetGlobals().maximumManagedOfflineTime, MaximumCampaignAhead);
}

double IdleRewards::GetCampaignEndTime() const {
    return Owner().GetSaveGameManager()->GetDouble(CampaignEndTimeKey);
}

void IdleRewards::SetCampaignEndTime(double value) {
    Owner().GetSaveGameManager()->SetDouble(CampaignEndTimeKey, value);
}

/// At most the campaign's four hours, as it is saved; a damaged save can hold anything.
int IdleRewards::GetCampaignOfflineTime() const {
    return std::clamp(Owner().GetSaveGameManager()->GetInt(CampaignOfflineTimeKey), 0, MaximumCampaignAhead);
}

void IdleRewards::SetCampaignOfflineTime(int value) {
    Owner().GetSaveGameManager()->SetInt(CampaignOfflineTimeKey, value);
}

bool IdleRewards::ShowCampaign() {
    return Owner().GetIdlePresenter().ShowCampaign();
}

// Spins

int IdleRewards::GetDailySpinCount() {
    auto& manager = Owner();
    // Returns before the refill, so neither the saved day nor the saved count is touched in no-ads
    // mode.
    if (manager.IsNoAdsMode()) return 0;
    const int today = manager.GetToday();
    // Any different day refills, an earlier one included. A count set on a new day before this has
    // run is overwritten by the refill.
    if (today != GetSpinDay()) {
        SetSpinDay(today);
        SetDailySpinCount(manager.GetGlobals().spinsPerDay);
    }
    // On the day of the first launch no refill has happened and no count may be saved, so the
    // default supplies the full number of spins.
    return manager.GetSaveGameManager()->GetInt(DailySpinCountKey, manager.GetGlobals().spinsPerDay);
}

void IdleRewards::SetDailySpinCount(int value) {
    Owner().GetSaveGameManager()->SetInt(DailySpinCountKey, value);
}

// Falls back to the first launch day, so a new player's first read finds the day unchanged and
// writes nothing.
int IdleRewards::GetSpinDay() const {
    return Owner().GetSaveGameManager()->GetInt(SpinDayKey, Owner().GetFirstLaunchDay());
}

void IdleRewards::SetSpinDay(int value) {
    Owner().GetSaveGameManager()->SetInt(SpinDayKey, value);
}

Rows<MetaDataStorageIdleSpin> IdleRewards::GetSpinList() const {
    return Owner().GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleSpin>();
}

void IdleRewards::SpinAdvert(std::function<void()> onComplete, std::function<void()> onFailed, bool multiplier) {
    const auto failed = [onFailed] {
        if (onFailed) onFailed();
    };
    // The flag selects the placement, and with it the cap that applies, while both kinds are
    // reported with the same reason.
    if (!Owner().ShowVideoReward(
            AdvertServedReason::Spin, std::move(onComplete), failed, [failed](const std::string&) { failed(); },
            multiplier ? SpinMultiplierPlacement : SpinPlacement))
        failed();
}

// Opportunities and power-ups

bool IdleRewards::ShowOpportunityAdvert(std::function<void()> completeAction, std::function<void()> cancelledAction,
                                        std::function<void(const std::string& error)> failedAction,
                                        const std::string& placement) {
    using Action = IdleTemplateGameManager::Action;
    // Wraps both completion and cancellation, since the advert was up in either case. A failure
    // leaves the time alone. The time is kept in memory only and starts at 0 in each session.
    const auto noteShown = [self = Self(&Owner())](const Action& then) {
        return [self, then] {
            if (self) self->opportunityShownTime = self->GetRealEpochSeconds();
            if (then) then();
        };
    };
    // Unlike the other requests, a refusal comes back as false without calling failedAction here,
    // so the caller must check the result.
    return Owner().ShowVideoReward(AdvertServedReason::Opportunity, noteShown(completeAction),
                                   noteShown(cancelledAction), std::move(failedAction), placement);
}

void IdleRewards::ForcePowerUp(MetaDataStorageIdleRewardedVideo::Type type, float value) {
    if (const auto adsController = Owner().GetAdsController()) adsController->ForcePowerUp(type, value);
}

void IdleRewards::SetupRewardedVideoData() {
    // Clearing first drops types that the sheet no longer has when this is called again. If two
    // rows share a type, the later one wins.
    rewardedVideoMap.clear();
    for (const auto& row : Owner().GetBalanceSheet()->GetDataStorage<MetaDataStorageIdleRewardedVideo>())
        rewardedVideoMap.insert_or_assign(row->type, row);
}

// Until SetupRewardedVideoData has run the map is empty, and every type throws.
const MetaDataStorageIdleRewardedVideo& IdleRewards::GetRewardedVideoData(
    MetaDataStorageIdleRewardedVideo::Type adType) const {
    const auto found = rewardedVideoMap.find(adType);
    if (found == rewardedVideoMap.end()) throw Base::Error("No Data for ad type {}", Base::NameOf(adType));
    return *found->second;
}

}  // namespace Template
