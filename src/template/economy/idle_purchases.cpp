/*
 * Carries purchases from the button to the store's answer and keeps the busy panel up in between.
 * Each purchase starts with StartPurchase, which makes a shared record that the store's callbacks
 * capture, so it lives as long as they do. The busy hold is taken once the store has accepted the
 * purchase, and the callbacks that end it release the hold before running the caller's action or
 * showing an error. Goods are granted separately, when OnConsumablePurchased or
 * OnNonConsumablePurchased is called with the product's id. Ownership and prices are asked of the
 * IAP manager, and dialogs go through the idle presenter.
 */
#include "template/economy/idle_purchases.h"

#include <algorithm>

#include "base/numbers.h"
#include "framework/runtime/operations/disposable.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

using Self = Engine::Handle<IdleTemplateGameManager>;
using Action = IdleTemplateGameManager::Action;
using RetryAction = IdleTemplateGameManager::RetryAction;
using Hold = IdleTemplateGameManager::Hold;

// Callers may pass an empty action, and calling an empty std::function throws.
void Run(const Action& action) {
    if (action) action();
}

// Empties the hold before disposing of it, so a second call, even one made from within Dispose,
// finds nothing to do. The callbacks can therefore release without knowing whether a hold was
// taken.
void Release(Hold& busy) {
    if (busy) std::exchange(busy, nullptr)->Dispose();
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by the next frame. It is called without a check and must not be empty.
Engine::Routine RunNextFrame(Action action) {
    co_await Engine::NextFrame();
    action();
}

}  // namespace

IdleTemplateGameManager& IdlePurchases::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdlePurchases::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// Returns a function instead of the sheet because iapRows is initialised while the manager is
// still being constructed, when Owner cannot be used yet. The function keeps a reference to this
// object, so it must not outlive it.
BalanceRows::Sheet IdlePurchases::SheetOf(const IdlePurchases& purchases) {
    return [&purchases] { return purchases.Owner().GetBalanceSheet(); };
}

/// What one purchase holds while the store works on it.
struct IdlePurchases::PurchaseInFlight : std::enable_shared_from_this<PurchaseInFlight> {
    // A handle that callbacks can test, since the store may answer after the manager has gone.
    Self manager;
    // Empty whenever this purchase is not holding the busy panel.
    Hold busy;
    /// Shows the purchase's failure dialog. Made once, and reused by every retry of the purchase.
    Action showError;
    /// Set by the product's own purchase event.
    bool confirmed = false;
    // Used only by PurchaseNonConsumable; kept here so that its finished callback can disconnect
    // it.
    Base::Connection listener;

    // Dropping the old hold first keeps a purchase to one hold at a time, however often it is
    // retried.
    void TakeBusy() {
        Release(busy);
        busy = manager->SetBusy(false);
    }

    /// Offers the store's retry: the button holds the busy panel again and retries, the close shows the error.
    void OfferRetry(Action retry) {
        // From here the purchase waits for the player and not for the store, so the panel must not
        // stay busy.
        Release(busy);
        manager->ShowIapRetry(
            [self = shared_from_this(), retry] {
                // The hold comes before the retry, so that a callback ending the purchase has it
                // to release. Capturing the shared record keeps it alive while the dialog is open.
                self->TakeBusy();
                Run(retry);
            },
            showError);
    }
};

// Named products

void IdlePurchases::PurchaseNamedProduct(NamedProduct product, Action completionAction, Action failureAction) {
    // This action must not capture the purchase: the purchase owns the action, and the two would
    // keep each other alive. The caller's failureAction runs from the dialog's button, not when
    // the failure arrives.
    const auto purchase = StartPurchase([self = Self(&Owner()), product, failureAction] {
        if (self) self->ShowNamedProductIapError(product, failureAction);
    });

    // The caller's action runs before the event is raised, so listeners hear of the product after
    // the caller has finished. The handle is read only then, and the event is skipped if the
    // manager is gone.
    const auto completed = [purchase, product, completionAction] {
        Release(purchase->busy);
        Run(completionAction);
        if (const Self self = purchase->manager) self->GetNamedProductEvent(product).Raise();
    };
    const auto failed = [purchase](const std::string&) {
        Release(purchase->busy);
        purchase->showError();
    };
    const auto retryAvailable = [purchase](Action retry) { purchase->OfferRetry(std::move(retry)); };

    const auto iap = Owner().GetIapManager();
    bool begun = false;
    switch (product) {
        case NamedProduct::Manager: begun = iap->PurchaseManager(completed, failed, retryAvailable); break;
        case NamedProduct::NoAdverts: begun = iap->PurchaseNoAds(completed, failed, retryAvailable); break;
        case NamedProduct::DoubleMoney: begun = iap->PurchaseDoubleMoney(completed, failed, retryAvailable); break;
    }
    // The store refused to start, so there is no dialog and no hold to release; the failure action
    // runs directly.
    if (!begun) {
        Run(failureAction);
        return;
    }
    purchase->TakeBusy();
}

Base::Event<>& IdlePurchases::GetNamedProductEvent(NamedProduct product) {
    switch (product) {
        case NamedProduct::Manager: return ManagerHasBeenPurchased;
        case NamedProduct::NoAdverts: return NoAdvertsHasBeenPurchased;
        case NamedProduct::DoubleMoney: break;
    }
    // DoubleMoney breaks out of the switch to reach this line, so a reference is returned on every
    // path.
    return DoubleMoneyHasBeenPurchased;
}

void IdlePurchases::ShowNamedProductIapError(NamedProduct product, Action buttonAction) {
    switch (product) {
        case NamedProduct::Manager: ShowManagerIapError(std::move(buttonAction)); return;
        case NamedProduct::NoAdverts: ShowNoAdvertsIapError(std::move(buttonAction)); return;
        case NamedProduct::DoubleMoney: ShowDoubleMoneyIapError(std::move(buttonAction)); return;
    }
}

void IdlePurchases::PurchaseManager(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::Manager, std::move(completionAction), std::move(failureAction));
}

void IdlePurchases::PurchaseNoAdverts(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::NoAdverts, std::move(completionAction), std::move(failureAction));
}

void IdlePurchases::PurchaseDoubleMoney(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::DoubleMoney, std::move(completionAction), std::move(failureAction));
}

void IdlePurchases::PurchaseCustomise(Action, Action) {}

// Offers, non-consumables and the special-event sale

std::shared_ptr<IdlePurchases::PurchaseInFlight> IdlePurchases::StartPurchase(Action showError) {
    // OfferRetry calls shared_from_this, which works only on an object owned by a shared_ptr, so
    // purchases must be made here and not on the stack.
    auto purchase = std::make_shared<PurchaseInFlight>();
    purchase->manager = Self(&Owner());
    purchase->showError = std::move(showError);
    return purchase;
}

// A caller's own retryAction replaces OfferRetry completely. In that case the busy hold is not
// released here and stays until the finished callback runs. Without one, the store's retry dialog
// is used.
RetryAction IdlePurchases::MakeRetryHandler(const std::shared_ptr<PurchaseInFlight>& purchase,
                                            RetryAction retryAction) {
    return [purchase, retryAction](Action retry) {
        if (retryAction) {
            retryAction(std::move(retry));
        } else {
            purchase->OfferRetry(std::move(retry));
        }
    };
}

void IdlePurchases::PurchaseSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer, Action finishedAction,
                                         RetryAction retryAction) {
    // In this method the error is reached only by closing the retry dialog. The finished callback
    // carries no outcome and runs finishedAction directly.
    const auto purchase = StartPurchase([self = Self(&Owner()), finishedAction] {
        if (self) self->ShowSpecialOfferIapError(finishedAction);
    });
    const auto finished = [purchase, finishedAction] {
        Release(purchase->busy);
        Run(finishedAction);
    };
    const auto retry = MakeRetryHandler(purchase, std::move(retryAction));
    const auto iap = Owner().GetIapManager();
    // The store decides by product id which kind of purchase this is; both kinds take the same
    // callbacks.
    const bool begun = iap->IsNonConsumable(offer->iap) ? iap->PurchaseNonConsumable(offer->iap, finished, retry)
                                                        : iap->PurchaseConsumable(offer->iap, finished, retry);
    if (begun) purchase->TakeBusy();
}

void IdlePurchases::PurchaseNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable,
                                          Action finishedAction, RetryAction retryAction) {
    const auto iap = Owner().GetIapManager();
    // A copy of the id, so the callbacks below do not depend on the row still being loaded.
    const std::string product = nonConsumable->iap;
    // A product that the store does not know as a non-consumable ends here, and neither action
    // runs.
    if (!iap->IsNonConsumable(product)) return;

    const auto purchase = StartPurchase([self = Self(&Owner()), finishedAction] {
        if (self) self->ShowNonConsumableIapError(finishedAction);
    });
    // Other purchases may finish while this one runs: only this product's own event confirms it, and the listener
    // stays until this purchase has finished.
    purchase->listener = iap->OnNonConsumablePurchased.Connect(
        [weak = std::weak_ptr<PurchaseInFlight>(purchase), product](const std::string& id) {
            // The listener holds the purchase weakly. If the store refuses to start, the finished
            // callback never disconnects it, and a shared pointer here would keep the purchase
            // alive for as long as the listener.
            if (const auto held = weak.lock(); held && id == product) held->confirmed = true;
        });
    const auto finished = [purchase, finishedAction] {
        purchase->listener.Disconnect();
        Release(purchase->busy);
        // Finishing alone does not prove success, so the product's event must have arrived before
        // this point. If "a" is being bought and only the event for "b" came, confirmed is still
        // false and the error is shown, with finishedAction on its button.
        purchase->confirmed ? Run(finishedAction) : purchase->showError();
    };
    if (iap->PurchaseNonConsumable(product, finished, MakeRetryHandler(purchase, std::move(retryAction))))
        purchase->TakeBusy();
}

bool IdlePurchases::PurchaseSaleSpecialEvent(bool fromDialog, Action finishedAction, RetryAction retryAction) {
    auto& manager = Owner();
    const std::optional<std::string> code = manager.SaleSpecialEventActive();
    // With no active sale nothing is started and neither action runs. The result is true only when
    // the store has begun the purchase.
    if (!code) return false;

    const auto purchase = StartPurchase([self = Self(&manager), finishedAction] {
        if (self) self->ShowSpecialEventIapError(finishedAction);
    });
    // The sale's code is copied, so the check and the analytics event name the sale that was
    // bought even if another has become active since.
    const auto finished = [purchase, finishedAction, fromDialog, sale = *code] {
        Release(purchase->busy);
        const Self self = purchase->manager;
        if (!self) return;
        // The callback does not say how the purchase ended, so ownership of the sale's product
        // decides. Only an owned one is logged as a sale.
        if (!self->SaleNonConsumablePurchased(sale)) {
            purchase->showError();
            return;
        }
        self->GetAnalyticsManager()->LogDesignEvent({"SpecialEvent", fromDialog ? "Dialog" : "Store", sale});
        Run(finishedAction);
    };
    if (!manager.PurchaseSaleNonConsumable(*code, finished, MakeRetryHandler(purchase, std::move(retryAction)), {}))
        return false;
    purchase->TakeBusy();
    return true;
}

// Restoring

void IdlePurchases::RestorePurchases() {
    // No error action is given, so showError is empty here and must not be called by the restore
    // callback.
    const auto purchase = StartPurchase({});
    auto& manager = Owner();
    // Ownership is noted before the restore starts, so that only changes are announced. If adverts
    // were already removed, NoAdvertsHasBeenPurchased stays silent; if they are removed by the
    // restore, it is raised once.
    const bool hadManager = HasManager();
    const bool hadNoAdverts = manager.IsNoAdsMode();
    const bool hadCustomise = manager.IsCustomiseAllMode();
    const bool hadDoubleMoney = manager.GetIapManager()->GetDoubleMoneyPurchased();
    // The result flag is ignored. Comparing ownership announces whatever did come back, whatever
    // the store reported.
    const auto completed = [purchase, hadManager, hadNoAdverts, hadCustomise, hadDoubleMoney](bool) {
        Release(purchase->busy);
        const Self self = purchase->manager;
        if (!self) return;
        if (!hadManager && self->HasManager()) self->ManagerHasBeenPurchased.Raise();
        if (!hadNoAdverts && self->IsNoAdsMode()) self->NoAdvertsHasBeenPurchased.Raise();
        if (!hadCustomise && self->IsCustomiseAllMode()) self->CustomiseHasBeenPurchased.Raise();
        if (!hadDoubleMoney && self->GetIapManager()->GetDoubleMoneyPurchased())
            self->DoubleMoneyHasBeenPurchased.Raise();
    };
    if (manager.GetIapManager()->RestorePurchases(completed)) purchase->TakeBusy();
}

// Grants

void IdlePurchases::OnConsumablePurchased(const std::string& id) {
    const auto& rows = GetIapList();
    // The list leaves out disabled rows, so a disabled product grants no currency here, though an
    // offer may still be found for it below.
    const auto row = std::ranges::find(rows, id, [](const auto& iap) { return iap->id; });
    if (row != rows.end()) {
        // A positive value is an amount of hard currency, and offlineSeconds is then ignored.
        // Otherwise the row pays soft currency worth that much time away: a value of 0 with 3600.9
        // seconds gives the offline reward for 3600.
        if ((*row)->value > 0) {
            Owner().ChangeHardCurrency((*row)->value, "Purchase", (*row)->id, CurrencyAwardEffect::Burst);
        } else {
            Owner().ChangeSoftCurrency(Owner().GetOfflineReward(Base::TruncateToInt((*row)->offlineSeconds)),
                                       "Purchase", (*row)->id, CurrencyAwardEffect::Burst);
        }
    }
    // Not an alternative to the row above: a product with both a row and an offer receives both.
    if (const auto offer = Owner().FindSpecialOffer(id)) Owner().SpecialOfferPurchased(offer);
}

void IdlePurchases::OnNonConsumablePurchased(const std::string& id) {
    // Only an offer is looked up. A non-consumable without one grants nothing here, as its
    // ownership is asked of the IAP manager when needed.
    if (const auto offer = Owner().FindSpecialOffer(id)) Owner().SpecialOfferPurchased(offer);
}

void IdlePurchases::InitialiseIapExperiments() {
    // Added for the manager, which takes it away at its shutdown.
    Owner().GetIapManager()->ExperimentHasChanged.Add(&Owner(), &IdleTemplateGameManager::OnIapExperimentChanged);
}

void IdlePurchases::OnIapExperimentChanged(const std::string& iap) {
    std::string experiment;
    double endTime = 0;
    Owner().GetIapManager()->GetExperiment(iap, experiment, endTime);
    // Products that no special offer sells raise nothing.
    if (const auto offer = Owner().FindSpecialOffer(iap)) SpecialOfferExperimentHasChanged.Raise(offer);
}

// Entitlements and prices

bool IdlePurchases::HasManager() const {
    return Owner().GetIapManager()->GetManagerPurchased();
}

bool IdlePurchases::HasDoubleMoney() const {
    return Owner().GetIapManager()->GetDoubleMoneyPurchased();
}

// Used as a factor, so 1 leaves earnings unchanged.
double IdlePurchases::GetMoneyMultiplier() const {
    return HasDoubleMoney() ? 2 : 1;
}

bool IdlePurchases::IsManagerAvailable() const {
    // An owner still sees the manager when the game no longer supports it, but the store's own
    // support is required in both cases.
    return Owner().GetIapManager()->GetManagerSupported() && (Owner().SupportsManager() || HasManager());
}

int IdlePurchases::GetMaximumOfflineTime() const {
    const auto& globals = Owner().GetGlobals();
    // HasManager is virtual, so overriding it also changes which limit applies.
    return HasManager() ? globals.maximumManagedOfflineTime : globals.maximumOfflineTime;
}

int IdlePurchases::GetMaximumManagedOfflineTime() const {
    return Owner().GetGlobals().maximumManagedOfflineTime;
}

std::string IdlePurchases::GetManagerPrice() const {
    return Owner().GetIapManager()->GetManagerPrice();
}

std::string IdlePurchases::GetNoAdvertsPrice() const {
    return Owner().GetIapManager()->GetNoAdsPrice();
}

std::string IdlePurchases::GetDoubleMoneyPrice() const {
    return Owner().GetIapManager()->GetDoubleMoneyPrice();
}

std::string IdlePurchases::GetCustomiseAllPrice() const {
    return Owner().GetIapManager()->GetNoAdsPrice();
}

auto IdlePurchases::GetIapList() const -> const Rows<MetaDataStorageIdleIap>& {
    return iapRows.GetIaps();
}

auto IdlePurchases::GetNonConsumableList() const -> const Rows<MetaDataStorageIdleNonConsumable>& {
    return iapRows.GetNonConsumables();
}

// The display area plays no part in this version, but it is passed on so that an override can hide
// a product in one place only.
bool IdlePurchases::CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& row, DisplayArea) const {
    return !Owner().GetIapManager()->HasPurchasedNonConsumable(row.iap);
}

void IdlePurchases::UpdateNonConsumables() {
    Owner().StartRoutine(RunNextFrame([self = Self(&Owner())] {
        // A frame has passed since the call, so the manager may have gone. The list and ownership
        // are also read now, not when the update was requested.
        if (!self) return;
        auto& presenter = self->GetIdlePresenter();
        for (const auto& row : self->GetNonConsumableList()) {
            // The main menu is needed to place the offer; without it the row is skipped and is not
            // queued for later.
            if (self->CanShowNonConsumable(*row, DisplayArea::MainHUD) && presenter.HasMainMenu())
                presenter.LoadNonConsumable(row);
        }
    }));
}

// The store panel, which only a game that sells things loads. Without it nothing is shown, and a dialog that cannot
// be shown is taken as dismissed at once, so that its caller still hears the end.

void IdlePurchases::LoadIap(const Quorbit::AssetLoadHandle& parentHandle) {
    Owner().GetIdlePresenter().LoadStore(Self(&Owner()), parentHandle);
}

bool IdlePurchases::GetIapVisible() const {
    return Owner().GetIdlePresenter().IsStoreVisible();
}

void IdlePurchases::SetIapVisible(bool visible) {
    Owner().GetIdlePresenter().SetStoreVisible(visible);
}

void IdlePurchases::ShowIapStorePanel(IapPanelSection section) {
    Owner().GetIdlePresenter().ShowStore(section);
}

// The shared end of the failure dialogs for the named products, offers and sales. Running the
// button action when there is no panel lets callers such as PurchaseSpecialOffer still reach their
// finishedAction.
void IdlePurchases::ShowFailedDialog(IapDialogText text, Action buttonAction) {
    if (!Owner().GetIdlePresenter().HasStore()) {
        Run(buttonAction);
        return;
    }
    Owner().GetIdlePresenter().ShowStoreDialog(text, std::move(buttonAction));
}

void IdlePurchases::ShowManagerIapError(Action buttonAction) {
    // The manager has its own failure text; the methods below share the general one.
    ShowFailedDialog(IapDialogText::ManagerFailed, std::move(buttonAction));
}

void IdlePurchases::ShowSpecialOfferIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowNonConsumableIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowSpecialEventIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowNoAdvertsIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowCustomiseIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowDoubleMoneyIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdlePurchases::ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                                 Action buttonAction) {
    if (!Owner().GetIdlePresenter().HasStore()) {
        Run(buttonAction);
        return;
    }
    Owner().GetIdlePresenter().ShowStoreDialog(title, body, buttonText, std::move(buttonAction));
}

void IdlePurchases::ShowIapRetry(Action buttonAction, Action closeAction) {
    if (!Owner().GetIdlePresenter().HasStore()) {
        // Without a panel the close action runs and never the retry, because retrying unasked
        // could repeat a failing purchase over and over. From OfferRetry this leads to showError,
        // which finds no panel either and runs the caller's action at once.
        Run(closeAction);
        return;
    }
    Owner().GetIdlePresenter().ShowStoreRetry(std::move(buttonAction), std::move(closeAction));
}

}  // namespace Template
