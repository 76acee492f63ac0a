#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/ordered_map.h"
#include "framework/runtime/managers/manager.h"
#include "framework/utilities/values/version_number.h"
#include "services/monetisation/adverts/advert_platform.h"
#include "services/telemetry/analytics/tracking.h"

namespace Quorbit {
class SaveGameManager;
}

namespace Quorbit::Utilities::Adverts {

/// Stands between the game and an advert platform, and keeps things in the order that such SDKs need: activation, then
/// consent, then adverts, one full-screen advert at a time. Every callback reaches the game on the main thread, and any
/// may be empty.
class AdvertManager : public Manager {
public:
    using Action = IAdvertPlatform::Action;
    using FailedAction = IAdvertPlatform::FailedAction;
    using RewardAction = IAdvertPlatform::RewardAction;
    using Tracking = Analytics::Tracking;

    static constexpr std::string_view TrackingWindowListKey = "AdvertManager_TrackingWindowList";
    static constexpr std::string_view RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
    static constexpr std::string_view TrackingStatusKey = "AdvertManager_TrackingStatus";
    static constexpr int HoursInDay = 24;
    static constexpr int HoursInWeek = 168;

    /// The rewarded videos that were watched in one hour.
    struct TrackingWindow {
        static void Describe(Base::TypeBuilder<TrackingWindow>& type);

        int epochHour = 0;
        int rewardedCount = 0;
    };
    using TrackingWindowList = std::vector<TrackingWindow>;

    // Activation

    /// Answers whether there is a platform. Without one, neither callback ever runs. The first caller's `onComplete`
    /// waits until the manager is ready.
    bool Activate(Action onComplete, Action onFailed);
    bool IsAvailable() const { return platform != nullptr; }
    bool HasFailed() const { return failed; }
    bool IsActivated() const { return activated; }
    /// Whether consent has been given to the platform. Until then there are no adverts.
    bool IsReady() const { return ready; }
    void RegisterActivatedAction(Action action);
    void RegisterFailedAction(Action action);
    void RegisterReadyAction(Action action);
    void SetReady();

    // Consent. The questions throw InvalidOperationError before activation, the others without a platform.

    bool IsGdprApplicable() const;
    bool IsCcpaApplicable() const;
    void UpdateConsent(bool ageConfirmed, bool consentGiven);
    void UpdateCcpa(bool doNotSell);
    /// Shows the platform's own consent screens; the manager is ready once they close.
    void RequestConsent();

    // The advertising identifier, which is asked for at the start and at every resume

    bool IsIdentifierReady() const { return identifierReady; }
    bool IsIdentifierSupported() const { return identifierSupported; }
    bool IsTrackingEnabled() const { return trackingEnabled; }
    const std::string& GetIdentifier() const { return identifier; }
    void Refresh();
    /// Asks for the identifier, and answers true.
    bool RefreshTracking();
    void SetIdentifier(const std::string& id, bool tracking);
    /// Runs the action at every answer, and at once when there is one already. Dropping the connection unregisters it.
    [[nodiscard]] Base::Connection RegisterIdentifierReadyAction(Action action);
    static void UnregisterIdentifierReadyAction(Base::Connection& connection) { connection.Disconnect(); }
    /// This platform has no tracking permission to ask for.
    bool RequestTracking([[maybe_unused]] const Action& onComplete) { return false; }
    bool RequestTrackingOnLaunch() const { return false; }
    bool UsingTransparencyTracking() const { return false; }
    void SetDebugRequestTracking(bool) {}
    /// Kept in the player's preferences, outside the save game.
    Tracking GetTrackingStatus() const;
    void SetTrackingStatus(Tracking status);
    Base::Event<Tracking> TrackingStatusHasChanged;

    // Debug switches in the player's preferences. Setting one quits the game, so that the next launch starts with it.
    bool GetDebugForceGdpr() const;
    void SetDebugForceGdpr(bool value);
    bool GetDebugForceNonGdpr() const;
    void SetDebugForceNonGdpr(bool value);
    bool GetDebugForceCcpa() const;
    void SetDebugForceCcpa(bool value);
    bool GetDebugForceAtt() const;
    void SetDebugForceAtt(bool value);
    virtual VersionNumber GetTransparencyTrackingVersion() const = 0;

    Base::Event<> IdentifierReadyAction;

    // Adverts. Where the answer is false, no callback runs.

    virtual bool AdvertBlocked([[maybe_unused]] AdType type) const { return false; }
    bool CanRequestAdvert(AdType type) const;
    bool RequestAdvert(AdType type, Action onComplete, FailedAction onFailed);
    /// Requests that have not been answered.
    int GetRequestCount() const { return requestCount; }
    bool HasAdvert(AdType type) const;
    bool RequestingAdvert(AdType type) const;
    bool AdvertCapped(AdType type, const std::string& placement, Action onUncapped);
    bool DisplayingAdvert(AdType type) const;
    bool DisplayingConflictingAdvert(AdType type) const;
    bool DisplayAdvert(AdType type, Action completeAction, Action cancelledAction, FailedAction failedAction,
                       RewardAction rewardGiven, const std::string& placement);

    void HideBannerAdvert(bool hide);
    bool IsBannerAdvertHidden() const { return bannerAdvertHidden; }
    float GetBannerHeight() const { return bannerHeight; }
    void SetBannerPosition(BannerPosition position);
    /// Opens the platform's test screen.
    void ShowDebugger();

    Base::Event<AdType, bool> AdvertHasBecomeAvailable;
    Base::Event<AdType> AdvertHasCompleted;
    Base::Event<bool> AdvertVisiblityHasChanged;
    Base::Event<bool> BannerAdvertHasToggled;
    Base::Event<float> BannerHeightHasChanged;

    // The last week's rewarded videos: advert_manager_history.cpp

    /// Whole hours since the epoch, now or at a given time.
    int GetEpochHour() const;
    static int GetEpochHour(double epochSeconds);
    /// Read from the save game on first use, and then kept.
    TrackingWindowList& GetTrackingWindowList();
    /// The window of this hour, which is made if need be and saved by the next store.
    TrackingWindow& GetCurrentTrackingWindow();
    /// Drops the windows of more than a week ago, and saves the rest.
    void StoreTrackingWindowList();
    /// The videos of the hours from the one of `startTime` to the one of `endTime`, both included.
    int GetVideoRewardCount(double startTime, double endTime);
    /// Real epoch seconds; 0 when no video was ever watched.
    double GetVideoRewardCompleteTime() const;
    void SetVideoRewardCompleteTime(double value);
    double GetTimeSinceVideoRewardComplete() const;
    /// From how many days ago to the videos of that day.
    Base::OrderedMap<int, int> GetDailyVideoRewardCount();
    /// Counts a simulated video, and leaves the time of the last one alone.
    void TrackDebugAdvert(AdType type);

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void Update() override;

    /// Makes and starts the platform, or answers null. `onActivated` is then to be called once, from any thread.
    virtual std::shared_ptr<IAdvertPlatform> CreatePlatform(std::function<void(bool)> onActivated) = 0;
    virtual void Deactivate([[maybe_unused]] IAdvertPlatform& advertPlatform) {}

private:
    /// For any thread to call. Each call reaches the main thread, unless the manager has been destroyed.
    template <class... Values>
    std::function<void(Values...)> OnMainThread(std::type_identity_t<std::function<void(Values...)>> action);
    /// The same, but calls are dropped once the manager has been deactivated, and of two that wait only the later one
    /// is made.
    template <class... Values>
    std::function<void(Values...)> SafeAction(std::type_identity_t<std::function<void(Values...)>> action);

    void OnActivated(bool success, Action onComplete, const Action& onFailed);
    void OnAvailablityEvent(AdType type, bool available);
    void OnBannerHeightEvent(float height);
    void DropWaitingActions();
    bool CanServe(AdType type) const;

    SaveGameManager& GetSaveGame() const;
    void SetDebugSwitch(std::string_view key, bool value, bool exclusive);
    void CountVideoReward();
    void NoteVideoRewardComplete();

    std::shared_ptr<IAdvertPlatform> platform;
    bool alreadyActivated = false;
    bool failed = false;
    bool activated = false;
    bool ready = false;
    Base::Event<> activatedActions;
    Base::Event<> failedActions;
    Base::Event<> readyActions;
    /// Counts deactivations, by which a safe action knows that it is out of date.
    int activationEpoch = 0;

    bool identifierReady = false;
    bool identifierSupported = false;
    bool trackingEnabled = false;
    std::string identifier;

    std::set<AdType> advertHasBecomeAvailableSet;
    std::set<AdType> displayingAdvertSet;
    int requestCount = 0;
    bool bannerAdvertHidden = false;
    float bannerHeight = 50;

    /// Newest first.
    std::optional<TrackingWindowList> cachedTrackingWindowList;
};

}  // namespace Quorbit::Utilities::Adverts
