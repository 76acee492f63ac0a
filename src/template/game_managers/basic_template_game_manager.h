#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/color.h"
#include "base/ordered_map.h"
#include "framework/data/sheets/data_storage.h"
#include "framework/runtime/operations/disposable.h"
#include "framework/utilities/values/version_number.h"
#include "services/monetisation/adverts/ad_type.h"
#include "services/telemetry/analytics/event_data.h"
#include "template/game_managers/base_template_game_manager.h"

namespace Template {

class BusyPanel;
class DebugAdverts;
class MetaDataStorageSale;
class OverlayPanel;
class SaleCalendar;

/// The game manager of any kind of game. It ends start-up, and looks after adverts, sales, muting, the busy and
/// overlay panels and the reminders.
class BasicTemplateGameManager : public BaseTemplateGameManager {
public:
    using AdType = Quorbit::Utilities::Adverts::AdType;
    using BusyPanel = Template::BusyPanel;
    using OverlayPanel = Template::OverlayPanel;
    using FailedAction = std::function<void(const std::string& error)>;
    /// Is given the action that tries again.
    using RetryAction = std::function<void(Action retry)>;
    /// Lasts until it is disposed; merely dropping it releases nothing. Disposing it again is harmless.
    using Hold = std::shared_ptr<Quorbit::IDisposable>;

    static constexpr float AdvertRequestInterval = 10;
    static constexpr std::string_view ReminderNotificationChannel = "reminder";

    static void Describe(Base::TypeBuilder<BasicTemplateGameManager>& type);
    ~BasicTemplateGameManager() override;

    Engine::Handle<TemplateUiManager> GetUiManager() const override;
    Engine::Handle<Quorbit::AssetManagement::AssetManager> GetAssetManager() const;
    Engine::Handle<Quorbit::DebugManager> GetDebugManager() const;
    /// The prefix of the manager's stored keys.
    virtual std::string GetGameManagerKey() const = 0;
    /// The game's balance sheet, if it has one.
    virtual Engine::Handle<Quorbit::DataManagement::DataStorage> GetBalanceSheet() const { return {}; }
    /// Shows the busy panel until the new scene is up.
    void RestartTemplate() override;
    void LogAnalytics(const std::string& eventName, Quorbit::Analytics::EventData eventData = {});

    /// Holding three fingers on the screen for two seconds switches it on.
    bool IsHiddenMenuEnabled() const { return hiddenMenuEnabled; }
    Base::Event<> OnHiddenMenuEnabled;

    // Sound

    virtual bool GetSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    [[nodiscard]] Hold MuteSound();
    bool IsSoundMuted() const { return muteCount > 0; }
    float GetSoundVolume() const { return soundVolume; }
    void SetSoundVolume(float volume);

    // The busy panel

    /// `message` may be a localisation key.
    [[nodiscard]] Hold SetBusy(bool solid = false, const std::optional<std::string>& message = {});
    bool IsBusy() const { return busyCount > 0; }
    /// Null until it has loaded.
    const std::shared_ptr<BusyPanel>& GetBusyPanel() const { return busyPanel; }

    // The overlay. Unless LoadOverlay has been called these show nothing, and completions run at once.

    void LoadOverlay(const AssetLoadHandle& parentHandle);
    const std::shared_ptr<OverlayPanel>& GetOverlayPanel() const { return overlayPanel; }
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button);
    /// What has changed since the version whose changes the player last saw.
    void ShowChangelog(Action onComplete = {});
    void SkipChangelog();
    bool IsChangelogAvailable() const { return false; }
    Quorbit::VersionNumber GetChangelogVersionNumber() const;
    void SetBannerBackgroundVisible(bool visible);
    void SetBannerBackgroundColour(Base::Color colour);
    void ResetBannerBackgroundColour();

    // Advert gates. An empty placement is the default one.

    bool IsNoAdsMode() const override;
    virtual bool BypassRewardedVideos() const;
    bool IsAdvertBlocked(AdType type) const;
    bool HasAdvert(AdType type) const;
    virtual bool CanShowAdvert(AdType type) const;
    virtual bool CanShowInterstitial(AdvertServedReason reason) const;
    virtual bool CanShowVideoReward(const std::string& placement) const;
    virtual bool IsAdvertCapped(AdType type, const std::string& placement = {}, Action onUncapped = {}) const;
    /// Whether enough time has passed, since the game started and since the last advert.
    virtual bool IsInterstitialApplicable() const;
    virtual bool BlockGdprBanner() const { return false; }
    virtual bool AllowRequestAdvert([[maybe_unused]] AdType type) const { return true; }
    /// There is no consent screen, so this is refused.
    bool ShowGdprSettings([[maybe_unused]] const Action& onComplete = {}) { return false; }

    // Requesting and showing adverts. Where the answer is false, no callback runs.

    void RequestAdverts();
    void RequestAdvert(AdType type);
    /// Ignored while an earlier delayed request is waiting.
    void RequestAdvert(AdType type, float delay);
    bool DisplayAdvert(AdType type, AdvertServedReason reason, Action completeAction, Action cancelledAction,
                       FailedAction failedAction, const std::string& placement);
    virtual bool ShowVideoReward(AdvertServedReason reason, Action onComplete, Action onCancelled,
                                 FailedAction onFailed, const std::string& placement);
    bool ShowInterstitial(AdvertServedReason reason, Action onComplete, FailedAction onFailed);
    /// Notes a button that has no video yet, so that the wait can be reported.
    void RegisterVideoRewardButton(const std::string& placement);

    bool GetBannerVisible() const;
    void SetBannerVisible(bool visible);
    float GetBannerHeight() const;
    /// In seconds since the application started.
    double GetAdvertShownTime() const { return advertShownTime; }
    void ResetAdvertShownTime();
    bool HasSeenInterstitial() const;
    /// Whether an advert platform is being simulated.
    bool ShowsDebugAdverts() const { return showDebugAdverts; }
    bool GetDebugNoAds() const { return debugNoAds; }
    void SetDebugNoAds(bool value) { debugNoAds = value; }

    Base::Event<AdType, bool> AdvertAvailabilityHasChanged;
    Base::Event<bool> VideoRewardAvailabilityHasChanged;
    Base::Event<bool> BannerAvailabilityHasChanged;
    Base::Event<bool> BannerVisibilityHasChanged;

    // Sales. A sale's id is that of its row among the sheet's products.

    struct SaleProduct {
        std::string saleId;
        std::string iap;
        /// The full-price product that this one stands in for; may be empty.
        std::string replaceIap;
    };

    Engine::Handle<MetaDataStorageSale> GetSaleMetaData() const { return saleMetaData; }
    bool HasSaleMetaData() const { return static_cast<bool>(saleMetaData); }
    bool GetSaleDisabled() const { return saleDisabled; }
    void SetSaleDisabled(bool disabled);
    void UpdateSale();

    bool HasActiveSale() const;
    bool HasActiveSaleWithReductions() const;
    bool SaleActive(std::string_view id) const;
    std::optional<std::string> ActiveSaleCode(std::string_view id) const;
    /// That of the first active sale.
    std::optional<std::string> ActiveSaleCode() const;
    /// In seconds since the epoch.
    std::optional<double> ActiveSaleEndTime() const;
    std::optional<std::string> ActiveSalePrice(std::string_view id) const;
    /// The id of an active special event that the player has not bought.
    std::optional<std::string> SaleSpecialEventActive() const;
    std::string GetSaleSpecialEventPrice() const;
    /// The id of the sale, active or not, that stands in for a full-price product.
    std::optional<std::string> FindSale(std::string_view iap) const;
    /// The sale, active or not, that sells this product.
    std::optional<SaleProduct> FindSaleSelling(std::string_view saleIap) const;
    bool SaleNonConsumablePurchased(std::string_view id) const;
    bool PurchaseSaleNonConsumable(std::string_view id, Action finishedAction, RetryAction retryAvailableAction,
                                   Action slowPurchaseAction);
    /// The product whose purchase has begun.
    std::optional<std::string> PurchaseSaleConsumable(std::string_view id, Action finishedAction,
                                                      RetryAction retryAvailableAction, Action slowPurchaseAction);

    Base::Event<> SaleHasChanged;

    // Reminders

    virtual bool ShowReminderNotifications() const { return false; }
    bool HasScheduledReminderNotifications() const;
    void ScheduleReminderNotifications();

protected:
    BasicTemplateGameManager();

    void Awake() override;
    void Update() override;
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(const AssetLoadHandle& parentHandle) override;
    void OnAssetLoadingComplete(const std::shared_ptr<IScene>& scene) override;
    void OnPause(bool paused) override;

    // The end of start-up, in order.

    /// How long it waits for the advert platform.
    virtual float GetMaximumAdvertWaitTime() const { return 5; }
    virtual bool CanStartGame() const { return true; }
    virtual void SetupScene([[maybe_unused]] const std::shared_ptr<IScene>& scene) { SetupNotifications(); }
    /// Registers the channels.
    virtual void SetupNotifications();
    virtual bool GetIsGameReady() const { return true; }
    virtual void OnLoadComplete() {}

    virtual void OnAdvertVisible([[maybe_unused]] bool visible) {}
    virtual void OnAdvertManagerAdvertAvailable(AdType type, bool available);

private:
    Engine::Routine WaitForInitialise(std::shared_ptr<IScene> scene);
    Engine::Routine WaitForAdvertManager();
    void WatchHiddenMenuGesture();

    void Unmute();
    void LoadBusy(const AssetLoadHandle& parentHandle);
    void UnsetBusy();

    void UpdateAdverts();
    void OnNoAdsPurchased();
    void OnVideoRewardAvailabilityChange(bool available);
    Engine::Routine RequestAdvertDelayed(AdType type, float delay);
    bool DisplayDebugAdvert(AdType type, Action completeAction, Action cancelledAction, const std::string& placement);
    Engine::Routine PlayDebugAdvert(AdType type, std::string placement, std::function<void(bool cancelled)> onEnded);

    void LoadSaleMetaData(const AssetLoadHandle& parentHandle);
    void UpdateSaleEachSecond();

    /// Between activation and deactivation, which is when the other managers are there.
    bool managerActive = false;
    double gameStartTime = 0;
    float hiddenMenuEnableTimer = 0;
    bool hiddenMenuEnabled = false;

    float soundVolume = 1;
    int muteCount = 0;
    int busyCount = 0;
    std::shared_ptr<BusyPanel> busyPanel;
    std::shared_ptr<OverlayPanel> overlayPanel;

    float advertRequestTimer = 0;
    double advertShownTime = 0;
    bool bannerHidden = false;
    bool previousBannerVisible = false;
    bool debugNoAds = false;
    bool showDebugAdverts = false;
    std::unique_ptr<DebugAdverts> debugAdverts;
    Engine::RoutineHandle requestAdvertDelayedCoroutine;
    /// For each placement, since when its button has been waiting for a video.
    Base::OrderedMap<std::string, double> videoRewardButtonMap;

    Engine::Handle<MetaDataStorageSale> saleMetaData;
    std::unique_ptr<SaleCalendar> sales;
    int saleUpdateTime = 0;
    bool saleDisabled = false;
};

}  // namespace Template
