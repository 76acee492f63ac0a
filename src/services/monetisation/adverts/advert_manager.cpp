/*
 * Stands between the game and one advert platform, and takes it through activation, consent and
 * readiness before adverts can be requested or shown. Activate creates the platform, whose answer
 * either releases the actions that wait for activation or fails them; consent then makes the
 * manager ready. The platform's answers come back through the execution manager's queue, and those
 * to requests and displays are also dropped once the manager has been deactivated. The advertising
 * identifier is fetched separately, at initialisation and on each return from a pause.
 */
#include "services/monetisation/adverts/advert_manager.h"

#include <atomic>

#include "engine/core/machine/application.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/localisation/locale.h"
#include "framework/runtime/execution/execution_manager.h"
#include "services/telemetry/device/advertising_identifier.h"

namespace Quorbit::Utilities::Adverts {

// The returned function only queues a copy of its arguments; the action runs when the queue does.
// The handle is tested at that point, so an answer that arrives after the manager is gone does
// nothing. A string passed by reference is copied too and may die with the caller. The
// type_identity_t keeps Values from being deduced from the action, so callers spell them out and
// can pass a lambda.
template <class... Values>
std::function<void(Values...)> AdvertManager::OnMainThread(
    std::type_identity_t<std::function<void(Values...)>> action) {
    return [queue = GetInitialiser()->GetExecutionManager()->GetQueue(), self = Engine::Handle<AdvertManager>(this),
            action](Values... values) {
        queue->TryEnqueue([self, action, values...] {
            if (self && action) action(values...);
        });
    };
}

// Adds two tests to OnMainThread, both made when the queue runs. The epoch is taken when the
// wrapper is made, so a deactivation since then silences it. The call number lets only the newest
// call through: if the function is called twice before the queue runs, the first finds 1 against a
// count of 2 and is dropped.
template <class... Values>
std::function<void(Values...)> AdvertManager::SafeAction(std::type_identity_t<std::function<void(Values...)>> action) {
    const auto latestCall = std::make_shared<std::atomic<int>>();
    const auto post =
        OnMainThread<int, Values...>([this, action, latestCall, epoch = activationEpoch](int call, Values... values) {
            if (action && epoch == activationEpoch && call == *latestCall) action(values...);
        });
    // The number is taken at the moment of the call, possibly on another thread than the one that
    // compares it, hence the atomic counter.
    return [post, latestCall](Values... values) { post(++*latestCall, values...); };
}

// Lifecycle

void AdvertManager::OnInitialise() {
    Manager::OnInitialise();
    Refresh();
}

void AdvertManager::OnDeactivate() {
    // Cuts off the callbacks that would lower requestCount and empty the displaying set, so both
    // have to be reset here.
    ++activationEpoch;
    // Their answers will never be heard.
    requestCount = 0;
    displayingAdvertSet.clear();
    Manager::OnDeactivate();
}

void AdvertManager::OnShutdown() {
    if (platform) Deactivate(*platform);
    Manager::OnShutdown();
}

void AdvertManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // The player may have changed the tracking permission in the system settings meanwhile.
    if (!paused) Refresh();
    // Only the platform's own answer sets activated, so there is a platform whenever it is true.
    if (activated) platform->OnApplicationPause(paused);
}

void AdvertManager::Update() {
    if (platform) platform->Update();
}

// Activation

bool AdvertManager::Activate(Action onComplete, Action onFailed) {
    // Only the first call creates a platform, even if that attempt yields none or fails later.
    if (!std::exchange(alreadyActivated, true)) {
        // The answer goes through the queue, so OnActivated does not run inside CreatePlatform,
        // while platform is still unassigned.
        platform =
            CreatePlatform(OnMainThread<bool>([=, this](bool success) { OnActivated(success, onComplete, onFailed); }));
        if (platform) {
            // Uses OnMainThread and not SafeAction, which would keep only the newest of several
            // queued calls: news of an interstitial followed at once by news of a banner would
            // lose the interstitial.
            platform->AvailabilityEvent
                .Connect(OnMainThread<AdType, bool>(std::bind_front(&AdvertManager::OnAvailablityEvent, this)))
                .Detach();
            platform->BannerHeightEvent
                .Connect(OnMainThread<float>(std::bind_front(&AdvertManager::OnBannerHeightEvent, this)))
                .Detach();
        }
    } else if (activated) {
        if (onComplete) onComplete();
    } else if (platform) {
        // While the answer is pending both actions are kept. After a failure the first is dropped
        // and the second runs at once.
        RegisterReadyAction(std::move(onComplete));
        RegisterFailedAction(std::move(onFailed));
    }
    // Without a platform no answer will ever come to release them.
    if (!platform) DropWaitingActions();
    return IsAvailable();
}

void AdvertManager::OnActivated(bool success, Action onComplete, const Action& onFailed) {
    if (success) {
        activated = true;
        bannerHeight = platform->GetBannerHeight();
        // The list is emptied before it is raised, so an action that registers another does not
        // change the list being run; with activated already set, the new one runs at once.
        std::exchange(activatedActions, {}).Raise();
        // Comes after the waiting actions, because a stored UpdateConsent among them may already
        // have made the manager ready. In that case onComplete runs here, otherwise it waits for
        // consent.
        RegisterReadyAction(std::move(onComplete));
    } else {
        // Set before the actions are raised, so that one registered from inside them is run or
        // dropped at once and not stored.
        failed = true;
        failedActions.Raise();
        DropWaitingActions();
        if (onFailed) onFailed();
    }
}

void AdvertManager::DropWaitingActions() {
    activatedActions.Clear();
    failedActions.Clear();
    readyActions.Clear();
}

// The three Register methods share a pattern: run the action at once if its moment has come, drop
// it if that moment can no longer come, otherwise keep it. After a failure, for example, activated
// and ready actions are dropped and failed ones run immediately.
void AdvertManager::RegisterActivatedAction(Action action) {
    if (action && !failed) activated ? action() : activatedActions.Add(this, std::move(action));
}

void AdvertManager::RegisterFailedAction(Action action) {
    if (action && !activated) failed ? action() : failedActions.Add(this, std::move(action));
}

void AdvertManager::RegisterReadyAction(Action action) {
    if (action && !failed) ready ? action() : readyActions.Add(this, std::move(action));
}

void AdvertManager::SetReady() {
    // Consent may be given more than once, but the waiting actions run only the first time.
    if (!std::exchange(ready, true)) std::exchange(readyActions, {}).Raise();
}

// Consent

bool AdvertManager::IsGdprApplicable() const {
    if (!activated)
        throw Base::InvalidOperationError("AdvertManager is not activated - unable to obtain GdprApplicable status");
    // The platform's own answer wins; the region of the locale decides only when it has none.
    return platform->IsGdprApplicable().value_or(Locale::IsGdprRegion());
}

bool AdvertManager::IsCcpaApplicable() const {
    // GDPR takes precedence, so the two never apply together. Through that call this also throws
    // before activation.
    return !IsGdprApplicable() && Locale::IsCcpaRegion();
}

void AdvertManager::UpdateCcpa(bool doNotSell) {
    if (!platform) throw Base::InvalidOperationError("UpdateCcpa should not be called before Activate()");
    RegisterActivatedAction([=, this] { platform->SetCcpaDoNotSell(doNotSell); });
}

void AdvertManager::RequestConsent() {
    if (!platform) throw Base::InvalidOperationError("RequestConsent should not be called before Activate()");
    if (ready) throw Base::InvalidOperationError("RequestConsent cannot be called after the manager is ready");
    // If the manager is deactivated while the player is still being asked, the answer is dropped
    // and does not make it ready.
    RegisterActivatedAction([this] { platform->RequestGdprConsent(SafeAction<>([this] { SetReady(); })); });
}

void AdvertManager::UpdateConsent(bool ageConfirmed, bool consentGiven) {
    if (!platform) throw Base::InvalidOperationError("UpdateConsent should not be called before Activate()");
    // Waits for activation because IsGdprApplicable throws before it.
    RegisterActivatedAction([=, this] {
        // Where GDPR does not apply, both values are sent as true, even for a call with false and
        // false.
        platform->SetGdprAgeConfirmed(!IsGdprApplicable() || ageConfirmed);
        platform->SetGdprConsentGiven(!IsGdprApplicable() || consentGiven);
        SetReady();
    });
}

// The identifier

void AdvertManager::Refresh() {
    identifierReady = false;
    RefreshTracking();
    // Without support no answer will come, so an empty identifier without tracking is set at once
    // and listeners are not left waiting.
    if (!identifierSupported) SetIdentifier({}, false);
}

bool AdvertManager::RefreshTracking() {
    identifierSupported = AdvertisingIdentifier::Request(OnMainThread<const std::string&, bool, const std::string&>(
        [this](const std::string& id, bool tracking, const std::string&) { SetIdentifier(id, tracking); }));
    return true;
}

// The action runs now if the identifier is known, and again after every later refresh, so it must
// bear repeated calls.
Base::Connection AdvertManager::RegisterIdentifierReadyAction(Action action) {
    if (!action) return {};
    Base::Connection connection = IdentifierReadyAction.Connect(action);
    if (identifierReady) action();
    return connection;
}

// Tracking consent and the debug switches, which live in the player's preferences

AdvertManager::Tracking AdvertManager::GetTrackingStatus() const {
    // Saved by name, so a missing value or a name that no longer exists reads as Unknown.
    return Base::ParseEnum<Tracking>(Engine::Service<Engine::Preferences>().GetString(TrackingStatusKey))
        .value_or(Tracking::Unknown);
}

void AdvertManager::SetTrackingStatus(Tracking status) {
    if (status == GetTrackingStatus()) return;
    Engine::Service<Engine::Preferences>().SetString(TrackingStatusKey, Base::NameOf(status));
    TrackingStatusHasChanged.Raise(status);
}

namespace {

constexpr std::string_view ForceGdprKey = "AdvertManager_Debug_ForceGDPR";
constexpr std::string_view ForceNonGdprKey = "AdvertManager_Debug_ForceNonGDPR";
constexpr std::string_view ForceCcpaKey = "AdvertManager_Debug_ForceCCPA";
constexpr std::string_view ForceAttKey = "AdvertManager_Debug_ForceATT";

bool GetSwitch(std::string_view key) {
    return Engine::Service<Engine::Preferences>().GetInt(key) != 0;
}

}  // namespace

void AdvertManager::SetDebugSwitch(std::string_view key, bool value, bool exclusive) {
    auto& preferences = Engine::Service<Engine::Preferences>();
    preferences.SetInt(key, value ? 1 : 0);
    // The three region switches exclude each other: writing one, even to false, deletes the other
    // two. The ATT switch stands apart.
    if (exclusive) {
        for (const std::string_view other : {ForceGdprKey, ForceNonGdprKey, ForceCcpaKey})
            if (other != key) preferences.DeleteKey(other);
    }
    // Written out before the application quits, so that the switch is there at the next start.
    preferences.Flush();
    Engine::Service<Engine::Application>().Quit();
}

bool AdvertManager::GetDebugForceGdpr() const {
    return GetSwitch(ForceGdprKey);
}

void AdvertManager::SetDebugForceGdpr(bool value) {
    SetDebugSwitch(ForceGdprKey, value, true);
}

bool AdvertManager::GetDebugForceNonGdpr() const {
    return GetSwitch(ForceNonGdprKey);
}

void AdvertManager::SetDebugForceNonGdpr(bool value) {
    SetDebugSwitch(ForceNonGdprKey, value, true);
}

bool AdvertManager::GetDebugForceCcpa() const {
    return GetSwitch(ForceCcpaKey);
}

void AdvertManager::SetDebugForceCcpa(bool value) {
    SetDebugSwitch(ForceCcpaKey, value, true);
}

bool AdvertManager::GetDebugForceAtt() const {
    return GetSwitch(ForceAttKey);
}

void AdvertManager::SetDebugForceAtt(bool value) {
    SetDebugSwitch(ForceAttKey, value, false);
}

void AdvertManager::SetIdentifier(const std::string& id, bool tracking) {
    identifier = id;
    trackingEnabled = tracking;
    // The flag and both values are set before the event, so listeners read the new state.
    identifierReady = true;
    IdentifierReadyAction.Raise();
}

// Adverts

void AdvertManager::OnAvailablityEvent(AdType type, bool available) {
    // Insert and erase tell whether the set really changed, so the reports true, true, false raise
    // two events and not three.
    const bool changed =
        available ? advertHasBecomeAvailableSet.insert(type).second : advertHasBecomeAvailableSet.erase(type) > 0;
    if (changed) AdvertHasBecomeAvailable.Raise(type, available);
}

void AdvertManager::OnBannerHeightEvent(float height) {
    if (std::exchange(bannerHeight, height) != height) BannerHeightHasChanged.Raise(height);
}

bool AdvertManager::CanServe(AdType type) const {
    // Testing ready first keeps the platform from being asked before it has been activated.
    return ready && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type);
}

bool AdvertManager::CanRequestAdvert(AdType type) const {
    // An advert that is loading, loaded, showing or being hidden rules out another request of its
    // type.
    return CanServe(type) && !platform->IsAdOfTypeRequested(type) && !platform->HasAdOfType(type) &&
           !platform->DisplayingAdOfType(type) && !platform->HidingAdOfType(type);
}

bool AdvertManager::RequestAdvert(AdType type, Action onComplete, FailedAction onFailed) {
    // A refusal here calls neither callback; the caller learns of it only from the return value.
    if (!CanRequestAdvert(type)) return false;
    ++requestCount;
    const auto loaded = [=, this] {
        --requestCount;
        // The hidden flag is read when the banner arrives, so hiding banners during the load still
        // counts.
        if (type == AdType::Banner && !bannerAdvertHidden) platform->HideAd(type, false);
        if (onComplete) onComplete();
    };
    const auto refused = [=, this](const std::string& message) {
        --requestCount;
        if (onFailed) onFailed(message);
    };
    platform->RequestAd(type, SafeAction<>(loaded), SafeAction<const std::string&>(refused));
    return true;
}

bool AdvertManager::HasAdvert(AdType type) const {
    return CanServe(type) && platform->HasAdOfType(type);
}

bool AdvertManager::RequestingAdvert(AdType type) const {
    return ready && platform->IsAdOfTypeSupported(type) && platform->IsAdOfTypeRequested(type);
}

bool AdvertManager::AdvertCapped(AdType type, const std::string& placement, Action onUncapped) {
    // An empty action is passed on as empty and not wrapped, since a wrapper would look like
    // somebody waiting.
    return ready &&
           platform->IsAdOfTypeCapped(type, placement, onUncapped ? SafeAction<>(std::move(onUncapped)) : Action());
}

bool AdvertManager::DisplayingAdvert(AdType type) const {
    // The set bridges the time in which the platform has finished but its closing callback is
    // still queued.
    return ready && (displayingAdvertSet.contains(type) || platform->DisplayingAdOfType(type));
}

bool AdvertManager::DisplayingConflictingAdvert(AdType type) const {
    // A banner or an offer wall conflicts with nothing, while a full-screen advert also conflicts
    // with another of its own type.
    const bool fullScreen = type == AdType::Interstitial || type == AdType::VideoReward;
    return fullScreen && (DisplayingAdvert(AdType::Interstitial) || DisplayingAdvert(AdType::VideoReward));
}

bool AdvertManager::DisplayAdvert(AdType type, Action completeAction, Action cancelledAction, FailedAction failedAction,
                                  RewardAction rewardGiven, const std::string& placement) {
    if (!HasAdvert(type) || DisplayingConflictingAdvert(type)) return false;
    const auto watched = [=, this] {
        // Each of the three endings removes the type first, so the caller's action no longer finds
        // the advert in the set.
        displayingAdvertSet.erase(type);
        if (type == AdType::VideoReward) NoteVideoRewardComplete();
        if (completeAction) completeAction();
        AdvertHasCompleted.Raise(type);
    };
    const auto cancelled = [=, this] {
        displayingAdvertSet.erase(type);
        if (cancelledAction) cancelledAction();
    };
    const auto error = [=, this](const std::string& message) {
        displayingAdvertSet.erase(type);
        if (failedAction) failedAction(message);
    };
    // The entry stays until the watched, cancelled or error callback runs, or until the manager is
    // deactivated.
    displayingAdvertSet.insert(type);
    platform->DisplayAd(
        type,
        {.visible = SafeAction<bool>([this](bool visible) { AdvertVisiblityHasChanged.Raise(visible); }),
         .watched = SafeAction<>(watched),
         .cancelled = SafeAction<>(cancelled),
         .error = SafeAction<const std::string&>(error),
         .rewardGiven = SafeAction<const std::string&, double>(std::move(rewardGiven))},
        placement);
    // The analyser loses track of the callbacks' storage in the temporary that is handed over.
    return true;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void AdvertManager::HideBannerAdvert(bool hide) {
    if (!ready || bannerAdvertHidden == hide) return;
    // Refused without effect if a banner is already loaded or showing. The answer to a new request
    // is queued, so by the time it runs the flag below is cleared and the banner is shown.
    if (!hide) RequestAdvert(AdType::Banner, {}, {});
    if (platform->DisplayingAdOfType(AdType::Banner)) platform->HideAd(AdType::Banner, hide);
    bannerAdvertHidden = hide;
    // The event carries visibility, the opposite of the argument: hiding raises false.
    BannerAdvertHasToggled.Raise(!hide);
}

void AdvertManager::SetBannerPosition(BannerPosition position) {
    if (ready) platform->SetBannerPosition(position);
}

void AdvertManager::ShowDebugger() {
    if (ready) platform->ShowDebugger();
}

}  // namespace Quorbit::Utilities::Adverts
