/*
 * Decides when adverts may be requested and shown, shows them, and passes the outcome to analytics
 * and to the game's callbacks. Requests come from a repeating timer, from the two Show methods and
 * shortly after an advert has ended without an error. The Show methods check the gates first, then
 * wrap the caller's callbacks and go through DisplayAdvert, which uses the advert manager or, when
 * debugAdverts is set, a simulated advert. Either way the busy panel and the mute are held while
 * the advert runs and must be given back before the caller's action runs. advertShownTime and
 * bannerHidden carry state from one call to the next.
 */
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/game_managers/basic_template_game_manager.h"
#include "template/game_managers/debug_adverts.h"
#include "template/monetisation/template_advert_manager.h"
#include "template/ui/busy_panel.h"

namespace Template {
namespace {

using Self = Engine::Handle<BasicTemplateGameManager>;
using Action = BasicTemplateGameManager::Action;

// Saves already hold the flag under this exact text, so a changed spelling would lose it for
// existing players.
constexpr std::string_view HasSeenInterstitialKey = "BasicTemplateGameManager_HasSeendInterstitial";
// In seconds, from the end of an advert to the request for the next one of its type.
constexpr float NextRequestDelay = 1;

// Unscaled, so that slowing or stopping game time does not stretch the intervals between adverts.
double GetNow() {
    return Engine::Time::GetUnscaledTime();
}

// Lets the starting call return before the action runs. The action is taken by value because the
// routine outlives the caller's argument.
Engine::Routine RunNextFrame(Action action) {
    co_await Engine::NextFrame();
    if (action) action();
}

/// A full-screen advert from when the platform accepts it until it ends.
struct AdvertShowing {
    void End(AdvertServedStatus status, const std::string& error = {}) const {
        // After an error there is no quick retry; the type waits for the next turn of the regular
        // timer or another explicit request.
        if (status != AdvertServedStatus::Error) manager->RequestAdvert(type, NextRequestDelay);
        manager->GetAnalyticsManager()->LogAdvertServed(type, reason, status, AdvertUnavailableReason::None, error,
                                                        placement);
        for (const auto& hold : holds) hold->Dispose();
    }

    Self manager;
    AdType type;
    AdvertServedReason reason;
    std::string placement;
    // Empty until the platform has accepted the advert.
    std::vector<BasicTemplateGameManager::Hold> holds;
};

}  // namespace

// Gates

bool BasicTemplateGameManager::IsNoAdsMode() const {
    // The debug switch can only add no-ads mode; it cannot lift one that the base class reports.
    return BaseTemplateGameManager::IsNoAdsMode() || debugNoAds;
}

// Either the remote switch or a matching segment is enough. A bypass makes IsAdvertBlocked true
// for rewarded videos, so none are requested, yet CanShowVideoReward also answers true, because
// the reward is given without a video.
bool BasicTemplateGameManager::BypassRewardedVideos() const {
    const auto remote = GetExperimentManager();
    return remote->bypassRewardedVideos->GetValue() || SegmentMatches(*remote->rewardedVideoBypassedSegment);
}

bool BasicTemplateGameManager::IsAdvertBlocked(AdType type) const {
    if (AdvertsDisabled()) return true;
    switch (type) {
        // No-ads mode stops interstitials and banners, but not rewarded videos.
        case AdType::Interstitial: return IsNoAdsMode() || !InterstitialsEnabled();
        case AdType::VideoReward: return BypassRewardedVideos() || !RewardedVideosEnabled();
        case AdType::Banner: return IsNoAdsMode() || !BannersEnabled();
        case AdType::OfferWall: break;
    }
    return false;
}

bool BasicTemplateGameManager::HasAdvert(AdType type) const {
    return GetAdvertManager()->HasAdvert(type);
}

bool BasicTemplateGameManager::CanShowAdvert(AdType type) const {
    // In a simulation debugAdverts alone decides; the advert manager's stock and conflicts are not
    // consulted.
    if (debugAdverts) return debugAdverts->CanShow(type);
    return HasAdvert(type) && !GetAdvertManager()->DisplayingConflictingAdvert(type);
}

bool BasicTemplateGameManager::IsAdvertCapped(AdType type, const std::string& placement, Action onUncapped) const {
    return GetAdvertManager()->AdvertCapped(type, placement, std::move(onUncapped));
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason) const {
    return CanShowAdvert(AdType::Interstitial) && !IsAdvertCapped(AdType::Interstitial);
}

bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    // Answered before stock and caps are looked at, so a bypassed button works with no video
    // loaded.
    if (BypassRewardedVideos()) return true;
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement);
}

// With an interval of 60 and a block time of 0, the threshold falls back to 60 seconds after the
// start. With a block time of 120, and 300 for the first session, a new player waits 300 and a
// returning one 120. An interval below 1 turns interstitials off altogether.
bool BasicTemplateGameManager::IsInterstitialApplicable() const {
    const auto remote = GetExperimentManager();
    const double interval = remote->advertInterval->GetValue();
    double blockTime = remote->advertBlockTime->GetValue();
    if (GetAnalyticsManager()->IsFirstSession())
        blockTime = std::max(blockTime, remote->firstSessionAdvertBlockTime->GetValue());

    const double threshold = blockTime < 1 ? interval : blockTime;
    // Both comparisons are strict: at exactly 60 seconds an interval of 60 has not yet passed.
    return interval >= 1 && GetNow() - gameStartTime > threshold && GetNow() - advertShownTime > interval;
}

bool BasicTemplateGameManager::HasSeenInterstitial() const {
    return GetSaveGameManager()->GetBoolean(HasSeenInterstitialKey);
}

void BasicTemplateGameManager::ResetAdvertShownTime() {
    advertShownTime = GetNow();
}

// The banner

bool BasicTemplateGameManager::GetBannerVisible() const {
    return CanShowAdvert(AdType::Banner) && !GetAdvertManager()->IsBannerAdvertHidden();
}

// bannerHidden records only what the caller asked for, apart from whether banners are blocked.
// That lets other methods pass !bannerHidden back in to reapply the request when circumstances
// change, without altering it.
void BasicTemplateGameManager::SetBannerVisible(bool visible) {
    bannerHidden = !visible;
    GetAdvertManager()->HideBannerAdvert(IsAdvertBlocked(AdType::Banner) || bannerHidden);
    const bool shown = GetBannerVisible();
    // Stores the new state and compares it with the old one, so listeners hear only of real
    // changes.
    if (std::exchange(previousBannerVisible, shown) != shown) BannerVisibilityHasChanged.Raise(shown);
}

float BasicTemplateGameManager::GetBannerHeight() const {
    return GetAdvertManager()->GetBannerHeight();
}

void BasicTemplateGameManager::OnNoAdsPurchased() {
    // The request stays the same, but the block is worked out afresh, which hides the banner once
    // no-ads mode is on.
    SetBannerVisible(!bannerHidden);
}

// Requests and availability

void BasicTemplateGameManager::UpdateAdverts() {
    advertRequestTimer += Engine::Time::GetUnscaledDeltaTime();
    if (advertRequestTimer >= AdvertRequestInterval) {
        // Set to zero rather than reduced by the interval, so a single frame of 35 seconds causes
        // one round of requests, not three.
        advertRequestTimer = 0;
        RequestAdverts();
    }
    if (!debugAdverts) return;

    // The simulation is polled each frame, and its news goes through the same handler that raises
    // the availability events.
    debugAdverts->Update();
    for (const AdType type : DebugAdverts::Types) {
        const bool ready = CanShowAdvert(type);
        if (debugAdverts->NoteReady(type, ready)) OnAdvertManagerAdvertAvailable(type, ready);
    }
}

void BasicTemplateGameManager::RequestAdverts() {
    for (const AdType type : {AdType::Banner, AdType::VideoReward, AdType::Interstitial}) RequestAdvert(type);
}

void BasicTemplateGameManager::RequestAdvert(AdType type) {
    // Checked on every request, including delayed ones, so a block that begins during the delay
    // still counts.
    if (IsAdvertBlocked(type) || !AllowRequestAdvert(type)) return;
    if (debugAdverts) return debugAdverts->Request(type);

    // The callbacks hold the analytics manager and not this object, so a late answer does not
    // reach back into it.
    const auto analytics = GetAnalyticsManager();
    const auto onLoaded = [analytics, type] { analytics->LogAdvertLoadedVerbose(type); };
    const auto onFailed = [analytics, type](const std::string& message) {
        analytics->LogAdvertRequestFailedVerbose(type, message);
    };
    if (GetAdvertManager()->RequestAdvert(type, onLoaded, onFailed)) analytics->LogAdvertRequested(type);
}

void BasicTemplateGameManager::RequestAdvert(AdType type, float delay) {
    // One routine serves all types: while an interstitial's request waits, a delayed one for a
    // video is dropped and left to the regular timer.
    if (requestAdvertDelayedCoroutine.IsRunning()) return;
    requestAdvertDelayedCoroutine = StartRoutine(RequestAdvertDelayed(type, delay));
}

Engine::Routine BasicTemplateGameManager::RequestAdvertDelayed(AdType type, float delay) {
    co_await Engine::Seconds(delay);
    RequestAdvert(type);
}

void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType type, bool available) {
    AdvertAvailabilityHasChanged.Raise(type, available);
    if (type == AdType::Banner) {
        BannerAvailabilityHasChanged.Raise(available);
        // Reapplies the last request, since a banner that has just arrived or gone changes what is
        // visible.
        SetBannerVisible(!bannerHidden);
    } else if (type == AdType::VideoReward) {
        VideoRewardAvailabilityHasChanged.Raise(available);
    }
}

void BasicTemplateGameManager::RegisterVideoRewardButton(const std::string& placement) {
    // Only a placement that cannot show now is noted. The time must come from the same clock that
    // is read when the wait ends.
    if (!CanShowVideoReward(placement)) videoRewardButtonMap.Set(placement, GetRealEpochSeconds());
}

void BasicTemplateGameManager::OnVideoRewardAvailabilityChange(bool) {
    for (const std::string& placement : videoRewardButtonMap.GetKeys()) {
        // Asked for each placement, since caps can differ between them; one that is still capped
        // stays in the map for a later change.
        if (!CanShowVideoReward(placement)) continue;
        // A button noted at 1000 whose video can show at 1012 is logged as 12 seconds, then
        // removed so that the wait is reported once.
        const double delay = GetRealEpochSeconds() - videoRewardButtonMap.At(placement);
        GetAnalyticsManager()->LogRewardedAdvertButtonDelay(placement, delay);
        videoRewardButtonMap.Remove(placement);
    }
}

// Display

bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                                               FailedAction onFailed, const std::string& placement) {
    // Requested before the gates, so that even a refused call helps to have an advert ready for
    // the next one.
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (BypassRewardedVideos()) {
        // No advert was seen, so advertShownTime is left alone and the next interstitial is not
        // put off.
        StartRoutine(RunNextFrame(std::move(onComplete)));
        return true;
    }
    if (IsAdvertBlocked(AdType::VideoReward) || !CanShowVideoReward(placement)) return false;

    // Completing and cancelling both restart the interstitial interval; a failure does not. The
    // time is set before the action, so an interstitial tried from inside it already sees the new
    // value.
    const auto afterNotingTime = [self = Self(this)](Action action) {
        return [self, action] {
            self->ResetAdvertShownTime();
            if (action) action();
        };
    };
    return DisplayAdvert(AdType::VideoReward, reason, afterNotingTime(std::move(onComplete)),
                         afterNotingTime(std::move(onCancelled)), std::move(onFailed), placement);
}

bool BasicTemplateGameManager::ShowInterstitial(AdvertServedReason reason, Action onComplete, FailedAction onFailed) {
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (IsAdvertBlocked(AdType::Interstitial) || !CanShowInterstitial(reason) || !IsInterstitialApplicable())
        return false;

    // Serves as both the complete and the cancelled action, so onComplete also runs when the
    // player cancels. A failure sets neither the flag nor the time.
    const auto onEnded = [self = Self(this), onComplete] {
        self->GetSaveGameManager()->SetBoolean(HasSeenInterstitialKey, true);
        self->ResetAdvertShownTime();
        if (onComplete) onComplete();
    };
    return DisplayAdvert(AdType::Interstitial, reason, onEnded, onEnded, std::move(onFailed), {});
}

bool BasicTemplateGameManager::DisplayAdvert(AdType type, AdvertServedReason reason, Action completeAction,
                                             Action cancelledAction, FailedAction failedAction,
                                             const std::string& placement) {
    // The reason and failedAction are not passed on: a simulated advert either completes or is
    // cancelled.
    if (debugAdverts) return DisplayDebugAdvert(type, std::move(completeAction), std::move(cancelledAction), placement);

    // Shared by all the callbacks, which outlive this call.
    const auto showing = std::make_shared<AdvertShowing>(AdvertShowing{this, type, reason, placement, {}});
    const auto ending = [showing](AdvertServedStatus status, Action action) {
        return [showing, status, action] {
            // Ends the showing first, so the caller's action runs with this advert's busy and mute
            // holds already released.
            showing->End(status);
            if (action) action();
        };
    };
    const auto onFailed = [showing, failedAction](const std::string& error) {
        showing->End(AdvertServedStatus::Error, error);
        if (failedAction) failedAction(error);
    };
    const auto onRewardGiven = [analytics = GetAnalyticsManager(), type, placement](const std::string&, double) {
        if (type == AdType::VideoReward) analytics->LogAdvertReward(placement);
    };
    if (!GetAdvertManager()->DisplayAdvert(type, ending(AdvertServedStatus::Default, std::move(completeAction)),
                                           ending(AdvertServedStatus::Cancelled, std::move(cancelledAction)), onFailed,
                                           onRewardGiven, placement)) {
        // Leaves before anything is logged as started or held, so a refusal needs no undoing.
        return false;
    }
    GetAnalyticsManager()->LogAdvertStarted(type, reason, placement);
    showing->holds = {SetBusy(), MuteSound()};
    return true;
}

bool BasicTemplateGameManager::DisplayDebugAdvert(AdType type, Action completeAction, Action cancelledAction,
                                                  const std::string& placement) {
    // DisplayAdvert can be called directly, without the gates of the Show methods, so this is
    // checked here.
    if (!CanShowAdvert(type)) return false;
    // The mute hold travels in the callback and is disposed there, before the caller's action;
    // dropping it would leave the sound off.
    StartRoutine(PlayDebugAdvert(type, placement, [=, this, mute = MuteSound()](bool cancelled) {
        if (!cancelled) GetAdvertManager()->TrackDebugAdvert(type);
        mute->Dispose();
        if (const Action& action = cancelled ? cancelledAction : completeAction) action();
    }));
    return true;
}

Engine::Routine BasicTemplateGameManager::PlayDebugAdvert(AdType type, std::string placement,
                                                          std::function<void(bool cancelled)> onEnded) {
    const std::string where = placement.empty() ? "default placement" : '"' + placement + '"';
    const Hold busy = SetBusy(false, Base::NameOf(type) + "<br><size=75%>" + where);
    debugAdverts->Begin();

    bool cancelled = false;
    float shown = 0;
    // Escape is read before each wait, so a key already held cancels at once. Otherwise unscaled
    // frame times add up until the duration is reached.
    while (shown < DebugAdverts::Duration) {
        cancelled = Engine::Service<Engine::Input>().IsKeyHeld(Engine::Key::Escape);
        if (cancelled) break;
        co_await Engine::NextFrame();
        shown += Engine::Time::GetUnscaledDeltaTime();
    }

    // Releasing the hold clears the text only if it was the last one; another holder would
    // otherwise keep the panel up with this advert's message.
    if (busyPanel) busyPanel->SetMessage("");
    busy->Dispose();
    // Comes before onEnded, whose action may itself ask for another advert.
    debugAdverts->End(type);
    onEnded(cancelled);
}

}  // namespace Template
