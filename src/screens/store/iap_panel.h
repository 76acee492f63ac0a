// The store panel. The game does not load it: "uiscene_iap" opens only for a game manager that sells in-app
// purchases, and the camp's does not.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/core/fwd.h"
#include "engine/core/routine.h"
#include "template/economy/iap_enums.h"
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/model/ui_manager_panel.h"

namespace Quorbit {
class IDisposable;
}

namespace Quorbit::Ui {
class UiDataStorageNodeImage;
class UiDataStorageNodeList;
class UiDataStorageNodeTransform;
}  // namespace Quorbit::Ui

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleIap;
class MetaDataStorageIdleSpecialOffer;
class TemplateAnalyticsManager;
class TemplateIapManager;
class UiDataPanelIdleIap;
class UiDataPanelIdleIapSale;
class IapPanel;

/// A coin that flies from where something was earned to its place in the store, and bounces the balance.
class IapPanelEarnEffect : public std::enable_shared_from_this<IapPanelEarnEffect> {
public:
    static constexpr float Duration = 2.0f;

    IapPanelEarnEffect(std::weak_ptr<IapPanel> owner, Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> transform,
                       Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> image)
        : Panel(std::move(owner)), Transform(transform), Image(image) {}

    bool IsActive() const { return routine.IsRunning(); }
    void Trigger(Base::Vec3 screenPosition);
    void Stop();

    std::weak_ptr<IapPanel> Panel;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeTransform> Transform;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeImage> Image;

private:
    static Engine::Routine Fly(std::shared_ptr<IapPanelEarnEffect> effect,
                               Engine::Handle<Quorbit::Ui::UiManager> manager);

    Engine::RoutineHandle routine;
};

/// The idle game's store, loaded only by a game that sells in-app purchases: a row for each pack of currency, a pager
/// of special purchases, and a dialog for failed purchases and retries.
class IapPanel : public Quorbit::Ui::UiManagerPanel {
public:
    using Action = std::function<void()>;
    using RetryAction = std::function<void(Action retry)>;
    using EarnEffect = IapPanelEarnEffect;
    using SpecialInstance = Quorbit::Ui::UiDataStorageNodeScrollViewPageSnap::Instance;

    IapPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData);

    /// Once, when the store has loaded. Throws KeyNotFoundError for a purchase row that the panel data lacks.
    void Setup(Engine::Handle<IdleTemplateGameManager> gameManager);

    Engine::Handle<UiDataPanelIdleIap> GetPanelData() const { return panelData; }
    Engine::Handle<UiDataPanelIdleIapSale> GetSalePanelData() const { return salePanelData; }

    /// Whether it is open as the store, covering the screen.
    bool GetVisible() const;
    void SetVisible(bool visible);
    /// Closes a showing dialog first.
    void ClearMode();
    void SetMode(IapPanelMode mode);
    void ShowDialog();
    /// Closes the dialog if it is showing.
    void HideDialog();
    /// Its button closes it and retries; its close button closes it and cancels.
    void ShowRetry(Action retryAction, Action cancelAction);
    /// Either button closes it and then completes.
    void ShowFailed(Action completionAction);
    void SetSection(IapPanelSection section);
    /// Points the special-purchase pager's first instance at its best page.
    void ShowBestSpecialIap();
    /// Its priority page, or a random one when it has none; page 0 without an instance.
    void ShowBestSpecialIap(const std::optional<SpecialInstance>& instance);
    /// Whether any special page has something to offer.
    bool ShowSpecialPanel() const;
    void RefreshStorePanels();

    /// Buys the row, or the sale that stands in for it. `purchasedIap` is the product that must be reported for it to
    /// count. False when the purchase did not start.
    bool PurchaseConsumable(const std::string& iap, std::string& purchasedIap, Action finishedAction,
                            RetryAction retryAvailableAction);
    void OnBuyNoAds();
    void OnBuyCustomise();
    void OnBuyManager();
    void OnBuyDoubleMoney();
    void OnBannerVisible(bool available);
    void BounceCurrency();
    /// A coin from that point on the screen, drawn in a row of `list`.
    void TriggerEarnEffect(Base::Vec3 screenPosition, Engine::Handle<Quorbit::Ui::UiDataStorageNodeList> list);

    const std::vector<Engine::Handle<MetaDataStorageIdleIap>>& GetIapList() const;
    Engine::Handle<TemplateIapManager> GetIapManager() const;
    Engine::Handle<TemplateAnalyticsManager> GetAnalyticsManager() const;

    void SetDialogText(IapDialogText text);
    /// Localisation keys.
    void SetDialogText(const std::string& title, const std::string& body, const std::string& buttonText);
    /// Runs once, at the next press of the dialog's button.
    void SetDialogButtonAction(Action action);

    /// Ends every reaction to the game, so that the managers it listened to no longer reach it.
    void OnShutdown() override;

    // Sales: while a sale or a purchase experiment runs, its prices, artwork, banner and countdown decorate the pages.

    /// At the end of Setup.
    void SetupSale();
    /// Ends every reaction to sales.
    void ShutdownSale();
    /// There is no free gold to set up.
    void SetupFreeGold() {}

    Base::Event<const std::string&> SaleExperimentHasChanged;
    Base::Event<const std::string&> SaleNonConsumablePurchased;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SaleSpecialOfferHasStarted;
    Base::Event<> SaleHasChanged;
    Base::Event<> DialogHasClosed;

private:
    struct DialogState;

    /// None once the store has gone or been shut down, so that the game's managers no longer reach it.
    static std::shared_ptr<IapPanel> Live(const std::weak_ptr<IapPanel>& self);

    bool HasMode(IapPanelMode mode) const;
    void CloseDialog();
    std::shared_ptr<DialogState> OpenDialog();
    void BuyRow(const std::string& iap);
    void BuySpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    void OnSpecialOfferStarted(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer);
    void OnSpecialOfferPurchased();
    void OnNonConsumablePurchased(const std::string& iap);
    void RefreshCustomisation();
    void RefreshSpecialIaps();

    void RefreshSale();
    void RefreshNonConsumable(const std::string& iap);
    void RefreshIap(const std::string& iap);
    void RefreshTimer();
    void RefreshBanner();
    void RefreshSpecialEvent();
    void RefreshExperimentPrices(const std::string& iap);
    void RefreshAfterSaleChange();

    Engine::Handle<UiDataPanelIdleIap> panelData;
    Engine::Handle<UiDataPanelIdleIapSale> salePanelData;
    Engine::Handle<IdleTemplateGameManager> gameManager;
    std::shared_ptr<Quorbit::IDisposable> screenCoveredHandle;
    /// The reusable effects of each list, in the order the lists were first used.
    std::vector<std::pair<Engine::Handle<Quorbit::Ui::UiDataStorageNodeList>, std::vector<std::shared_ptr<EarnEffect>>>>
        earnEffectMap;
    Action DialogButtonHasBeenPressed;
    /// What has been connected to the game's events, dropped at shutdown.
    std::vector<Base::Connection> gameConnections;
    /// What the sales have connected to the game's managers.
    std::vector<Base::Connection> saleConnections;
    /// Each countdown slot's wait for its next timer, which is to count down to the latest end time.
    Base::Connection timerAdded;
    Base::Connection specialEventTimerAdded;
    /// The latest special offer to have started; none until one does.
    Engine::Handle<MetaDataStorageIdleSpecialOffer> currentSpecialOffer;
    bool shutDown = false;
};

}  // namespace Template
