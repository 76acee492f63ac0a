/*
 * Runs the in-app store panel: it fills the store's rows and offers from the game manager, starts
 * purchases, and reports their outcome through a shared dialog. Setup stores the manager, wires
 * the buttons and subscribes to manager events; those events, not the button handlers, then switch
 * the offer toggles. Callbacks that can arrive late hold a weak pointer and go through Live, so
 * they leave a shut-down panel alone. Purchases keep their state in small shared structs owned by
 * their own callbacks. Coins flying to the currency counter are pooled per list and end by
 * bouncing it.
 */
#include "screens/store/iap_panel.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/random.h"
#include "engine/core/services.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/operations/disposable.h"
#include "screens/store/iap_panel_data.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Template {

namespace {

constexpr const char* CustomisationSale = "sale_custom";

// The nodes are optional: these helpers skip a null handle, and IsOn reads one as off, so a layout
// can leave a node out without breaking Setup or the refreshes.
void SetToggle(const Engine::Handle<Quorbit::Ui::UiDataStorageNodeSelectorToggle>& toggle, bool on) {
    if (toggle) toggle->SetCurrentBooleanState(on);
}

bool IsOn(const Engine::Handle<Quorbit::Ui::UiDataStorageNodeSelectorToggle>& toggle) {
    return toggle && toggle->GetCurrentBooleanState();
}

void SetText(const Engine::Handle<Quorbit::Ui::UiDataStorageNodeRawText>& node, std::string text) {
    if (node) node->text.SetValue(std::move(text));
}

void SetNumber(const Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberText>& node, double value) {
    if (node) node->SetNumber(value);
}

// The pointer is emptied before Dispose runs, so a second release, or one made from inside
// Dispose, finds null and does nothing.
void Release(std::shared_ptr<Quorbit::IDisposable>& hold) {
    if (const auto released = std::exchange(hold, nullptr)) released->Dispose();
}

}  // namespace

// What one dialog has attached to the buttons, until it closes in any way.
struct IapPanel::DialogState {
    std::vector<Base::Connection> connections;
};

namespace {

// One press of a row's button, from the start of its purchase to its end.
struct RowPurchase {
    // Starts as true and is cleared only when a purchase event names the expected product, so an
    // attempt that ends without such an event counts as failed.
    bool failed = true;
    // The product to wait for, which during a sale can differ from the row's own id.
    std::string purchasedIap;
    Base::Connection listener;
    std::shared_ptr<Quorbit::IDisposable> busy;
};

// Both kinds of purchase event are watched, because the offer's product may be reported by either
// one.
struct OfferPurchase {
    bool failed = true;
    Base::Connection nonConsumable;
    Base::Connection consumable;
};

struct OfferShown {
    Base::Connection purchase;
    Base::Connection ended;
};

}  // namespace

// Restarts the flight from the given point. A weight of 1 holds the image at that screen position,
// and Fly lowers it to 0. The routine receives a shared pointer to the effect, which keeps the
// effect alive while it flies.
void IapPanelEarnEffect::Trigger(Base::Vec3 screenPosition) {
    const auto panel = Panel.lock();
    if (!panel || !Transform) return;
    Stop();
    Transform->screenPosition.SetValue(screenPosition);
    Transform->screenPositionWeight = 1.0f;
    if (Image) Image->disabled.SetValue(false);
    const auto manager = panel->GetManager();
    if (manager) routine = manager->StartRoutine(Fly(shared_from_this(), manager));
}

// Cuts a flight short without bouncing the currency; when no routine is running it leaves the
// image and weight untouched.
void IapPanelEarnEffect::Stop() {
    if (!routine.IsRunning()) return;
    if (Transform) Transform->screenPositionWeight = 0.0f;
    if (Image) Image->disabled.SetValue(true);
    routine.Stop();
    routine = {};
}

Engine::Routine IapPanelEarnEffect::Fly(std::shared_ptr<IapPanelEarnEffect> effect,
                                        Engine::Handle<Quorbit::Ui::UiManager> manager) {
    // The weight falls by the frame time divided by Duration, so frames of a tenth of Duration
    // need about ten steps. The last step may overshoot below zero, which also ends the loop; the
    // weight is set to exactly 0 afterwards.
    while (effect->Transform && manager &&
           effect->Transform->screenPositionWeight > std::numeric_limits<float>::denorm_min()) {
        co_await Engine::NextFrame();
        // The handles are tested again because either may have gone while the routine waited for
        // the frame.
        if (!effect->Transform || !manager) break;
        effect->Transform->screenPositionWeight -= manager->GetDeltaTime() / Duration;
    }
    if (const auto panel = effect->Panel.lock()) panel->BounceCurrency();
    if (effect->Image) effect->Image->disabled.SetValue(true);
    if (effect->Transform) effect->Transform->screenPositionWeight = 0.0f;
    effect->routine = {};
}

IapPanel::IapPanel(std::shared_ptr<Quorbit::IScene> uiScene, Storage uiData, Storages secondaryData)
    : UiManagerPanel(std::move(uiScene), uiData, std::move(secondaryData)),
      panelData(UiManagerPanel::GetPanelData<UiDataPanelIdleIap>()),
      salePanelData(GetSecondaryPanelData<UiDataPanelIdleIapSale>()) {}

// Gives null both when the panel has been destroyed and when it still exists but OnShutdown has
// run. The second case matters because another shared pointer can keep the panel alive past its
// shutdown.
std::shared_ptr<IapPanel> IapPanel::Live(const std::weak_ptr<IapPanel>& self) {
    auto panel = self.lock();
    return panel && !panel->shutDown ? panel : nullptr;
}

void IapPanel::Setup(Engine::Handle<IdleTemplateGameManager> manager) {
    // Has to be stored before SetVisible, which raises the closed event on it, and before the list
    // and manager accessors, which read through it.
    gameManager = manager;
    SetVisible(false);
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    const auto iapManager = GetIapManager();

    for (const auto& row : GetIapList()) {
        const UiDataPanelIdleIap::Iap& iap = panelData->GetIap(row->id);
        if (iap.bannerEnable) iap.bannerEnable->enabledSelf.SetValue(!row->banner.empty());
        if (iap.bannerText) iap.bannerText->text.SetValue(row->banner);
        if (iap.bannerBackground) iap.bannerBackground->colour.SetValue(row->bannerColour1);
        if (iap.bannerForeground) iap.bannerForeground->colour.SetValue(row->bannerColour2);
        SetText(iap.priceText, iapManager->GetLocalisedPrice(row->id));
        SetNumber(iap.valueText, row->value);
        // The id is copied into the handler, so a press doesn't depend on the loop's row
        // reference.
        if (iap.button) iap.button->pressedAction.Add(this, [this, id = row->id] { BuyRow(id); });
    }

    SetToggle(panelData->specialOfferSelector, false);
    // Connections kept in gameConnections last until OnShutdown clears them.
    gameConnections.push_back(
        gameManager->SpecialOfferHasStarted.Connect([self](Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
            const auto panel = Live(self);
            if (!panel) return;
            panel->OnSpecialOfferStarted(offer);
        }));

    SetToggle(panelData->noAdsSelector, !gameManager->IsNoAdsMode());
    SetText(panelData->noAdsPrice, gameManager->GetNoAdvertsPrice());
    panelData->noAdsButton->pressedAction.Add(this, [this] { OnBuyNoAds(); });

    SetToggle(panelData->customiseSelector, false);
    SetText(panelData->customisesPrice, gameManager->GetCustomiseAllPrice());
    panelData->customiseButton->pressedAction.Add(this, [this] { OnBuyCustomise(); });

    if (gameManager->SupportsManager()) {
        SetToggle(panelData->managerSelector, !gameManager->HasManager());
        SetText(panelData->managerPrice, gameManager->GetManagerPrice());
        panelData->managerButton->pressedAction.Add(this, [this] { OnBuyManager(); });
    } else {
        SetToggle(panelData->managerSelector, false);
    }

    if (gameManager->SupportsDoubleMoney()) {
        SetText(panelData->drillSergeantCost, gameManager->GetDoubleMoneyPrice());
        panelData->drillSergeantButton->pressedAction.Add(this, [this] { OnBuyDoubleMoney(); });
        SetToggle(panelData->drillSergeantSelector, !gameManager->HasDoubleMoney());
    } else {
        SetToggle(panelData->drillSergeantSelector, false);
    }

    // Off by default, so the entry stays hidden when the list has no customisation row.
    SetToggle(panelData->customisationSelector, false);
    for (const auto& row : gameManager->GetNonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        SetText(panelData->customisationCost, iapManager->GetProductCost(row->iap));
        SetToggle(panelData->customisationSelector, gameManager->CanShowNonConsumable(*row, DisplayArea::Store));
        panelData->customisationButton->pressedAction.Add(this, [this, row] {
            if (!row) return;
            // The sale is checked at the press rather than during Setup, so a sale that starts or
            // ends in between decides which purchase is made.
            if (gameManager->SaleActive(CustomisationSale)) {
                gameManager->PurchaseSaleNonConsumable(CustomisationSale, {}, {}, {});
            } else {
                gameManager->PurchaseNonConsumable(row, {}, {});
            }
        });
    }

    // Must follow the toggles set above, since the section's visibility is computed from their
    // current states.
    RefreshSpecialIaps();
    SetToggle(panelData->hardCurrencySelector, gameManager->SupportsHardCurrency());
    SetNumber(panelData->softCurrencyText, gameManager->GetCurrency());
    SetNumber(panelData->hardCurrencyText, gameManager->GetHardCurrency());
    ClearMode();

    // Wraps a toggle update for use as an event handler: it skips a dead panel, applies the
    // update, then recomputes the special section, which has to disappear when its last offer is
    // switched off.
    const auto refresh = [self](auto&& update) {
        return [self, update] {
            const auto panel = Live(self);
            if (!panel) return;
            update(*panel);
            panel->RefreshSpecialIaps();
        };
    };
    gameConnections.push_back(gameManager->NoAdvertsHasBeenPurchased.Connect(refresh(
        [](IapPanel& store) { SetToggle(store.panelData->noAdsSelector, !store.gameManager->IsNoAdsMode()); })));
    gameConnections.push_back(gameManager->CustomiseHasBeenPurchased.Connect(refresh([](IapPanel& store) {
        SetToggle(store.panelData->customiseSelector, !store.gameManager->IsCustomiseAllMode());
    })));
    gameConnections.push_back(gameManager->ManagerHasBeenPurchased.Connect(refresh([](IapPanel& store) {
        SetToggle(store.panelData->managerSelector,
                  store.gameManager->SupportsManager() && !store.gameManager->HasManager());
    })));
    gameConnections.push_back(gameManager->DoubleMoneyHasBeenPurchased.Connect(refresh([](IapPanel& store) {
        SetToggle(store.panelData->drillSergeantSelector, !store.gameManager->HasDoubleMoney());
    })));
    gameConnections.push_back(iapManager->OnNonConsumablePurchased.Connect([self](const std::string& iap) {
        const auto panel = Live(self);
        if (!panel) return;
        panel->OnNonConsumablePurchased(iap);
    }));

    panelData->closeButton->pressedAction.Add(this, [this] { SetVisible(false); });
    panelData->dialogButton->pressedAction.Add(this, [this] {
        // The action is taken out before it runs, so it runs once at most and may itself store a
        // follow-up action without that being wiped.
        if (const Action action = std::exchange(DialogButtonHasBeenPressed, nullptr)) action();
    });
    panelData->dialogCloseButton->pressedAction.Add(this, [this] { HideDialog(); });
    panelData->modeSelector->stateSetAction.Add(this, [this] {
        // An action left waiting when the mode moves away from Dialog is dropped, so it can't fire
        // from a later dialog.
        if (!HasMode(IapPanelMode::Dialog)) DialogButtonHasBeenPressed = nullptr;
    });

    OnBannerVisible(gameManager->GetBannerVisible());
    gameConnections.push_back(gameManager->BannerVisibilityHasChanged.Connect([self](bool available) {
        const auto panel = Live(self);
        if (!panel) return;
        panel->OnBannerVisible(available);
    }));

    panelData->specialIapSnap->InstancePriorityPageHasChanged.Add(
        this, [this](const std::string&, SpecialInstance instance) { ShowBestSpecialIap(instance); });

    gameConnections.push_back(
        gameManager->SpecialOfferHasBeenPurchased.Connect([self](Engine::Handle<MetaDataStorageIdleSpecialOffer>) {
            const auto panel = Live(self);
            if (!panel) return;
            panel->OnSpecialOfferPurchased();
        }));

    SetupSale();
}

void IapPanel::OnShutdown() {
    // Runs while Live still accepts the panel. Once the flag below is set, purchase callbacks
    // still pending can finish without touching the panel.
    ShutdownSale();
    shutDown = true;
    gameConnections.clear();
    UiManagerPanel::OnShutdown();
}

// Visibility and modes

bool IapPanel::HasMode(IapPanelMode mode) const {
    return panelData->modeSelector->HasState(mode);
}

bool IapPanel::GetVisible() const {
    // Visible means holding the screen cover, not having the canvas enabled; a canvas shown
    // without that cover counts as not visible.
    return static_cast<bool>(screenCoveredHandle);
}

// The cover is taken and released only while the mode is Store, so set that mode before showing
// the panel. The handle doubles as the previous state: showing twice takes one cover and logs one
// event. Hiding raises the closed event each time, even if the panel was already hidden, as in
// Setup.
void IapPanel::SetVisible(bool visible) {
    panelData->rootCanvas->disabled.SetValue(!visible);
    if (HasMode(IapPanelMode::Store)) {
        if (screenCoveredHandle && !visible) {
            Release(screenCoveredHandle);
            // Comes after the release, so handlers of the dialog-closed event already see
            // GetVisible return false.
            ClearMode();
        } else if (!screenCoveredHandle && visible) {
            screenCoveredHandle = gameManager->SetScreenCovered();
            if (const auto analytics = GetAnalyticsManager()) analytics->LogMonetisationEvent("open_iap");
        }
    }
    if (!visible && gameManager) gameManager->IapPanelHasClosed.Raise();
}

void IapPanel::SetMode(IapPanelMode mode) {
    panelData->modeSelector->SetState(mode);
}

void IapPanel::ClearMode() {
    // Raised before the state is cleared, so these handlers still find the Dialog mode set;
    // HideDialog does it the other way round.
    if (HasMode(IapPanelMode::Dialog)) DialogHasClosed.Raise();
    panelData->modeSelector->ClearState();
}

void IapPanel::ShowDialog() {
    SetMode(IapPanelMode::Dialog);
}

void IapPanel::HideDialog() {
    // The close button can reach this both from the handler added in Setup and from the one a
    // dialog attached. The guard, with the mode unset before the event is raised, keeps one
    // closing from being announced twice.
    if (!HasMode(IapPanelMode::Dialog)) return;
    panelData->modeSelector->UnsetState(IapPanelMode::Dialog);
    DialogHasClosed.Raise();
}

void IapPanel::CloseDialog() {
    HideDialog();
}

void IapPanel::SetSection(IapPanelSection section) {
    panelData->sectionSelector->SetCurrentState(section);
}

// Dialogs

std::shared_ptr<IapPanel::DialogState> IapPanel::OpenDialog() {
    ShowDialog();
    auto state = std::make_shared<DialogState>();
    // Whichever way the dialog closes, its handlers go with it. The state holds its own connections, so this one
    // keeps it alive until then.
    state->connections.push_back(DialogHasClosed.Connect([state] { state->connections.clear(); }));
    return state;
}

// Either action may be empty. The dialog is closed before the action runs because the action may
// open another dialog, as BuyRow's cancel does with ShowFailed; closing afterwards would take the
// new one down.
void IapPanel::ShowRetry(Action retryAction, Action cancelAction) {
    const auto state = OpenDialog();
    panelData->retryText.Apply(*panelData);
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    state->connections.push_back(panelData->dialogButton->pressedAction.Connect([self, retryAction] {
        if (const auto panel = self.lock()) panel->CloseDialog();
        if (retryAction) retryAction();
    }));
    state->connections.push_back(panelData->dialogCloseButton->pressedAction.Connect([self, cancelAction] {
        if (const auto panel = self.lock()) panel->CloseDialog();
        if (cancelAction) cancelAction();
    }));
}

void IapPanel::ShowFailed(Action completionAction) {
    const auto state = OpenDialog();
    panelData->failedText.Apply(*panelData);
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    // Both buttons share this handler, since a failure leaves nothing to choose: each closes the
    // dialog and reports completion.
    const auto close = [self, completionAction] {
        if (const auto panel = self.lock()) panel->CloseDialog();
        if (completionAction) completionAction();
    };
    state->connections.push_back(panelData->dialogButton->pressedAction.Connect(close));
    state->connections.push_back(panelData->dialogCloseButton->pressedAction.Connect(close));
}

void IapPanel::SetDialogText(IapDialogText text) {
    switch (text) {
        case IapDialogText::Retry: return panelData->retryText.Apply(*panelData);
        case IapDialogText::Failed: return panelData->failedText.Apply(*panelData);
        case IapDialogText::ManagerFailed: return panelData->managerFailedText.Apply(*panelData);
    }
}

// Only fills in the texts; opening the dialog is a separate call to ShowDialog.
void IapPanel::SetDialogText(const std::string& title, const std::string& body, const std::string& buttonText) {
    UiDataPanelIdleIap::DialogText{title, body, buttonText}.Apply(*panelData);
}

void IapPanel::SetDialogButtonAction(Action action) {
    // Replaces an action still waiting; the handler added in Setup consumes it on the next press.
    DialogButtonHasBeenPressed = std::move(action);
}

// Pages

void IapPanel::ShowBestSpecialIap() {
    ShowBestSpecialIap(panelData->specialIapSnap->GetFirstInstance());
}

void IapPanel::ShowBestSpecialIap(const std::optional<SpecialInstance>& instance) {
    int page = 0;
    if (instance) {
        // A positive priority page wins; otherwise a random one is picked. Priority 3 gives page 3
        // whatever the count, priority 0 with 4 pages draws from Range(0, 4), and no instance
        // leaves page 0. The max keeps the upper bound at 1 or more when the count is 0.
        page = instance->priorityPage > 0 ? instance->priorityPage
                                          : Engine::Service<Base::Random>().Range(0, std::max(instance->pageCount, 1));
    }
    panelData->specialIapSnap->targetPage.SetValue(page);
}

bool IapPanel::ShowSpecialPanel() const {
    return IsOn(panelData->customisationSelector) || IsOn(panelData->drillSergeantSelector) ||
           IsOn(panelData->specialOfferSelector) || IsOn(panelData->noAdsSelector) ||
           IsOn(panelData->managerSelector) || IsOn(panelData->customiseSelector);
}

void IapPanel::RefreshSpecialIaps() {
    SetToggle(panelData->specialIapsSelector, ShowSpecialPanel());
}

void IapPanel::RefreshStorePanels() {
    for (const auto& row : GetIapList()) {
        // A row with a positive value shows it as it is; any other shows the offline reward for
        // its whole seconds. With value 0 and 90.7 offline seconds, the reward is asked for 90.
        // Setup writes the plain value, so such rows show their reward only after this has run.
        const double value =
            row->value > 0 ? row->value : gameManager->GetOfflineReward(std::trunc(row->offlineSeconds));
        SetNumber(panelData->GetIap(row->id).valueText, value);
    }
}

void IapPanel::RefreshCustomisation() {
    for (const auto& row : gameManager->GetNonConsumableList()) {
        if (row->id == NonConsumable::Customization)
            SetToggle(panelData->customisationSelector, gameManager->CanShowNonConsumable(*row, DisplayArea::Store));
    }
}

void IapPanel::OnBannerVisible(bool available) {
    panelData->bannerEnable->enabledSelf.SetValue(available);
    panelData->bannerLayoutElement->preferredHeight.SetValue(gameManager->GetBannerHeight());
}

void IapPanel::BounceCurrency() {
    // A coin may land after the store has gone.
    if (!shutDown && panelData && panelData->currencyBounce) panelData->currencyBounce->Trigger();
}

// Purchases

void IapPanel::OnBuyNoAds() {
    // No callbacks are passed here or in the three methods below: success comes back through the
    // purchase events connected in Setup, which update the toggles.
    gameManager->PurchaseNoAdverts({}, {});
}

void IapPanel::OnBuyCustomise() {
    gameManager->PurchaseCustomise({}, {});
}

void IapPanel::OnBuyManager() {
    gameManager->PurchaseManager({}, {});
}

void IapPanel::OnBuyDoubleMoney() {
    gameManager->PurchaseDoubleMoney({}, {});
}

// Returns whether a purchase was started, and sets purchasedIap to the product to listen for. An
// active sale on the id takes over and may name another product; if it yields none, the result is
// false and purchasedIap is empty.
bool IapPanel::PurchaseConsumable(const std::string& iap, std::string& purchasedIap, Action finishedAction,
                                  RetryAction retryAvailableAction) {
    if (const auto sale = gameManager->FindSale(iap); sale && gameManager->SaleActive(*sale)) {
        const auto product =
            gameManager->PurchaseSaleConsumable(*sale, std::move(finishedAction), std::move(retryAvailableAction), {});
        purchasedIap = product.value_or(std::string());
        return product.has_value();
    }
    purchasedIap = iap;
    return GetIapManager()->PurchaseConsumable(iap, std::move(finishedAction), retryAvailableAction);
}

// Starts the purchase, then waits with the screen marked busy. The finish callback shows the
// failure dialog unless the expected product was reported; the retry callback asks the player
// first, and a refusal also leads to the failure dialog.
void IapPanel::BuyRow(const std::string& iap) {
    const auto purchase = std::make_shared<RowPurchase>();
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    const auto finished = [self, purchase] {
        // The listener and the busy hold are dropped before the panel is checked, so both go even
        // if the store has shut down. Resetting the listener also breaks the ring in which its
        // handler and the purchase keep each other alive.
        purchase->listener = {};
        Release(purchase->busy);
        const auto panel = Live(self);
        if (!panel) return;
        if (purchase->failed) panel->ShowFailed({});
    };
    const auto retryAvailable = [self, purchase](Action retry) {
        // The busy hold is given up while the player decides, and taken again if they choose to
        // retry.
        Release(purchase->busy);
        const auto panel = Live(self);
        if (!panel) return;
        panel->ShowRetry(
            [self, purchase, retry] {
                if (const auto store = Live(self)) purchase->busy = store->gameManager->SetBusy(false, std::nullopt);
                if (retry) retry();
            },
            [self] {
                const auto panel = Live(self);
                if (!panel) return;
                panel->ShowFailed({});
            });
    };
    // Nothing has been held or connected yet, so a purchase that didn't start needs no cleanup and
    // shows no dialog.
    if (!PurchaseConsumable(iap, purchase->purchasedIap, finished, retryAvailable)) return;
    purchase->listener = GetIapManager()->OnConsumablePurchased.Connect([purchase](const std::string& id) {
        if (id == purchase->purchasedIap) purchase->failed = false;
        purchase->listener = {};
    });
    purchase->busy = gameManager->SetBusy(false, std::nullopt);
}

void IapPanel::BuySpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (!offer) return;
    const auto purchase = std::make_shared<OfferPurchase>();
    const auto iapManager = GetIapManager();
    const auto mark = [purchase, iap = offer->iap](const std::string& id) {
        if (id == iap) purchase->failed = false;
    };
    // Connected before the purchase starts, so a result reported during the call itself is still
    // seen.
    purchase->nonConsumable = iapManager->OnNonConsumablePurchased.Connect(mark);
    purchase->consumable = iapManager->OnConsumablePurchased.Connect(mark);
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    gameManager->PurchaseSpecialOffer(
        offer,
        [self, purchase] {
            // The handlers hold the purchase and the purchase holds their connections; clearing
            // both lets it be freed.
            purchase->nonConsumable = {};
            purchase->consumable = {};
            const auto panel = Live(self);
            if (!panel) return;
            if (purchase->failed) panel->ShowFailed({});
        },
        [self](Action retry) {
            const auto panel = Live(self);
            if (!panel) return;
            panel->ShowRetry(std::move(retry), [self] {
                const auto panel = Live(self);
                if (!panel) return;
                panel->ShowFailed({});
            });
        });
}

void IapPanel::OnSpecialOfferStarted(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    if (!offer) return;
    SetToggle(panelData->specialOfferSelector, true);
    // The end is now plus the duration less the time already run, cut to whole seconds. With now
    // at 1000, a duration of 3600 and 600 elapsed, it is 4000, leaving 3000 seconds.
    panelData->specialOfferTimer->SetEndTime(std::trunc(gameManager->GetRealEpochSeconds() + offer->duration -
                                                        gameManager->GetTimeSinceSpecialOfferStart()));
    SetText(panelData->specialOfferPrice, GetIapManager()->GetProductCost(offer->iap));
    SetNumber(panelData->specialOfferHardText, offer->hardCurrency);
    SetNumber(panelData->specialOfferSoftText, offer->currency);

    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    const auto shown = std::make_shared<OfferShown>();
    shown->purchase = panelData->specialOfferButton->pressedAction.Connect([self, offer] {
        const auto panel = Live(self);
        if (!panel) return;
        panel->BuySpecialOffer(offer);
    });
    // This handler holds the struct that owns its connection, which keeps both connections alive
    // without a member. They aren't in gameConnections, so after a shutdown it is Live that stops
    // them acting.
    shown->ended =
        gameManager->SpecialOfferHasEnded.Connect([self, shown](Engine::Handle<MetaDataStorageIdleSpecialOffer>) {
            shown->purchase = {};
            shown->ended = {};
            const auto panel = Live(self);
            if (!panel) return;
            SetToggle(panel->panelData->specialOfferSelector, false);
            panel->RefreshSpecialIaps();
        });
}

void IapPanel::OnSpecialOfferPurchased() {
    // Each toggle is read afresh from the manager, rather than worked out from what the offer
    // contained.
    SetToggle(panelData->noAdsSelector, !gameManager->IsNoAdsMode());
    SetToggle(panelData->customiseSelector, !gameManager->IsCustomiseAllMode());
    SetToggle(panelData->managerSelector, gameManager->SupportsManager() && !gameManager->HasManager());
    SetToggle(panelData->drillSergeantSelector, !gameManager->HasDoubleMoney());
    RefreshCustomisation();
}

void IapPanel::OnNonConsumablePurchased(const std::string& iap) {
    for (const auto& row : gameManager->GetNonConsumableList()) {
        // The search goes on after a match, so several rows sharing one product are all handled.
        if (row->iap != iap) continue;
        if (row->id == NonConsumable::Customization) SetToggle(panelData->customisationSelector, false);
        RefreshSpecialIaps();
    }
}

// Earn effects

void IapPanel::TriggerEarnEffect(Base::Vec3 screenPosition, Engine::Handle<Quorbit::Ui::UiDataStorageNodeList> list) {
    if (!list) return;
    auto entry = std::find_if(earnEffectMap.begin(), earnEffectMap.end(),
                              [&](const auto& candidate) { return candidate.first == list; });
    if (entry == earnEffectMap.end()) {
        earnEffectMap.emplace_back(list, std::vector<std::shared_ptr<EarnEffect>>());
        entry = std::prev(earnEffectMap.end());
    }
    auto& effects = entry->second;
    std::shared_ptr<EarnEffect> effect;
    for (const auto& candidate : effects) {
        if (!candidate->IsActive()) {
            effect = candidate;
            break;
        }
    }
    if (!effect) {
        Quorbit::Ui::ReferenceMap referenceMap;
        // Cloning fills the map from the template's objects to their copies, and Remap then finds
        // the clone's own transform and image. Using the panel's originals would make all effects
        // move the same image.
        GetManager()->CloneListElement(referenceMap, *this, list);
        effect = std::make_shared<EarnEffect>(SharedFrom(this), referenceMap.Remap(panelData->earnTransform),
                                              referenceMap.Remap(panelData->earnImage));
        // The pool keeps the effect after it lands, ready for the next coin.
        effects.push_back(effect);
    }
    effect->Trigger(screenPosition);
}

// Managers

const std::vector<Engine::Handle<MetaDataStorageIdleIap>>& IapPanel::GetIapList() const {
    // This accessor and the two below read through gameManager, so they need Setup to have stored
    // it.
    return gameManager->GetIapList();
}

Engine::Handle<TemplateIapManager> IapPanel::GetIapManager() const {
    return gameManager->GetIapManager();
}

Engine::Handle<TemplateAnalyticsManager> IapPanel::GetAnalyticsManager() const {
    return gameManager->GetAnalyticsManager();
}

}  // namespace Template
