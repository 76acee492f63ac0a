/*
 * Starts purchases through the store manager, holds the busy panel while they run, and tells the
 * caller and the game how they ended. Each purchase is a shared PurchaseInFlight captured by the
 * store's callbacks, which keeps it alive for as long as one of them may still be called. Those
 * callbacks lead to the caller's action, a failure dialog or an offer to retry. Currency and
 * special offers are granted apart from them, in handlers that look up the purchased product's id.
 */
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

// Actions are optional throughout, so an empty one is skipped instead of being called.
void Run(const Action& action) {
    if (action) action();
}

void Release(Hold& busy) {
    // The field is emptied before Dispose runs, so releasing a second time, even from within
    // Dispose, does nothing.
    if (busy) std::exchange(busy, nullptr)->Dispose();
}

// The action is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary would dangle by the time it resumes. It must not be empty, since it is called
// without a test.
Engine::Routine RunNextFrame(Action action) {
    co_await Engine::NextFrame();
    action();
}

}  // namespace

/// What one purchase holds while the store works on it.
struct IdleTemplateGameManager::PurchaseInFlight : std::enable_shared_from_this<PurchaseInFlight> {
    // Held as a handle, which the store's callbacks test before use because the manager may be
    // gone when they arrive.
    Self manager;
    Hold busy;
    /// Shows the purchase's failure dialog. Made once, and reused by every retry of the purchase.
    Action showError;
    /// Set by the product's own purchase event.
    bool confirmed = false;
    Base::Connection listener;

    void TakeBusy() {
        // The old hold goes before the new one is stored, so a purchase that is retried never
        // keeps two.
        Release(busy);
        busy = manager->SetBusy(false);
    }

    /// Offers the store's retry: the button holds the busy panel again and retries, the close shows the error.
    void OfferRetry(Action retry) {
        // The hold ends here because the purchase now waits for the player and not for the store.
        Release(busy);
        // The button's lambda owns the purchase while the offer is open, even if the store has
        // dropped its callbacks by then. With no store panel, ShowIapRetry runs showError at once.
        manager->ShowIapRetry(
            [self = shared_from_this(), retry] {
                self->TakeBusy();
                Run(retry);
            },
            showError);
    }
};

// Named products

void IdleTemplateGameManager::PurchaseNamedProduct(NamedProduct product, Action completionAction,
                                                   Action failureAction) {
    // The dialog is built from the manager's handle and not from the purchase, which would
    // otherwise own itself through showError and never be freed.
    const auto purchase = StartPurchase([self = Self(this), product, failureAction] {
        if (self) self->ShowNamedProductIapError(product, failureAction);
    });

    const auto completed = [purchase, product, completionAction] {
        Release(purchase->busy);
        // The caller's action runs before the product's event, so its work is done when the
        // listeners hear. The manager is tested only afterwards, as it may have gone by then.
        Run(completionAction);
        if (const Self self = purchase->manager) self->GetNamedProductEvent(product).Raise();
    };
    // The store's message is not used: the player sees the product's own dialog, and its button
    // runs failureAction.
    const auto failed = [purchase](const std::string&) {
        Release(purchase->busy);
        purchase->showError();
    };
    const auto retryAvailable = [purchase](Action retry) { purchase->OfferRetry(std::move(retry)); };

    const auto iap = GetIapManager();
    bool begun = false;
    switch (product) {
        case NamedProduct::Manager: begun = iap->PurchaseManager(completed, failed, retryAvailable); break;
        case NamedProduct::NoAdverts: begun = iap->PurchaseNoAds(completed, failed, retryAvailable); break;
        case NamedProduct::DoubleMoney: begun = iap->PurchaseDoubleMoney(completed, failed, retryAvailable); break;
    }
    // A start that the store refuses runs failureAction with no dialog. The busy hold is taken
    // only after this test, so there is none to release.
    if (!begun) {
        Run(failureAction);
        return;
    }
    purchase->TakeBusy();
}

Base::Event<>& IdleTemplateGameManager::GetNamedProductEvent(NamedProduct product) {
    switch (product) {
        case NamedProduct::Manager: return ManagerHasBeenPurchased;
        case NamedProduct::NoAdverts: return NoAdvertsHasBeenPurchased;
        case NamedProduct::DoubleMoney: break;
    }
    // Double money breaks out of the switch to here, so that every path returns a reference. A
    // value outside the enumeration would get this event too.
    return DoubleMoneyHasBeenPurchased;
}

void IdleTemplateGameManager::ShowNamedProductIapError(NamedProduct product, Action buttonAction) {
    switch (product) {
        case NamedProduct::Manager: ShowManagerIapError(std::move(buttonAction)); return;
        case NamedProduct::NoAdverts: ShowNoAdvertsIapError(std::move(buttonAction)); return;
        case NamedProduct::DoubleMoney: ShowDoubleMoneyIapError(std::move(buttonAction)); return;
    }
}

void IdleTemplateGameManager::PurchaseManager(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::Manager, std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseNoAdverts(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::NoAdverts, std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseDoubleMoney(Action completionAction, Action failureAction) {
    PurchaseNamedProduct(NamedProduct::DoubleMoney, std::move(completionAction), std::move(failureAction));
}

void IdleTemplateGameManager::PurchaseCustomise(Action, Action) {}

// Offers, non-consumables and the special-event sale

std::shared_ptr<IdleTemplateGameManager::PurchaseInFlight> IdleTemplateGameManager::StartPurchase(Action showError) {
    // Nothing is held yet: busy stays empty until the caller knows that the store has begun and
    // calls TakeBusy.
    auto purchase = std::make_shared<PurchaseInFlight>();
    purchase->manager = Self(this);
    purchase->showError = std::move(showError);
    return purchase;
}

IdleTemplateGameManager::RetryAction IdleTemplateGameManager::MakeRetryHandler(
    const std::shared_ptr<PurchaseInFlight>& purchase, RetryAction retryAction) {
    return [purchase, retryAction](Action retry) {
        // With a retryAction the caller deals with the retry itself, and the hold and the error
        // dialog are not touched here. Without one, OfferRetry looks after both.
        if (retryAction) {
            retryAction(std::move(retry));
        } else {
            purchase->OfferRetry(std::move(retry));
        }
    };
}

void IdleTemplateGameManager::PurchaseSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer,
                                                   Action finishedAction, RetryAction retryAction) {
    const auto purchase = StartPurchase([self = Self(this), finishedAction] {
        if (self) self->ShowSpecialOfferIapError(finishedAction);
    });
    // The callback carries no result, so finishedAction runs however the purchase ended. The error
    // dialog is reached by closing the retry offer, and its button then runs finishedAction as
    // well.
    const auto finished = [purchase, finishedAction] {
        Release(purchase->busy);
        Run(finishedAction);
    };
    const auto retry = MakeRetryHandler(purchase, std::move(retryAction));
    const auto iap = GetIapManager();
    const bool begun = iap->IsNonConsumable(offer->iap) ? iap->PurchaseNonConsumable(offer->iap, finished, retry)
                                                        : iap->PurchaseConsumable(offer->iap, finished, retry);
    if (begun) purchase->TakeBusy();
}

void IdleTemplateGameManager::PurchaseNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable,
                                                    Action finishedAction, RetryAction retryAction) {
    const auto iap = GetIapManager();
    const std::string product = nonConsumable->iap;
    // A product that the store manager does not class as non-consumable stops here, and no action
    // is run.
    if (!iap->IsNonConsumable(product)) return;

    const auto purchase = StartPurchase([self = Self(this), finishedAction] {
        if (self) self->ShowNonConsumableIapError(finishedAction);
    });
    // Other purchases may finish while this one runs: only this product's own event confirms it, and the listener
    // stays until this purchase has finished.
    purchase->listener = iap->OnNonConsumablePurchased.Connect(
        [weak = std::weak_ptr<PurchaseInFlight>(purchase), product](const std::string& id) {
            // The weak pointer keeps the store's event from owning the purchase, which itself
            // holds the connection. An event for another id leaves confirmed false.
            if (const auto held = weak.lock(); held && id == product) held->confirmed = true;
        });
    // Disconnecting first means that a later event for the same product cannot reach this
    // purchase. Without confirmation the error dialog's button runs finishedAction, so the caller
    // hears the end either way.
    const auto finished = [purchase, finishedAction] {
        purchase->listener.Disconnect();
        Release(purchase->busy);
        purchase->confirmed ? Run(finishedAction) : purchase->showError();
    };
    if (iap->PurchaseNonConsumable(product, finished, MakeRetryHandler(purchase, std::move(retryAction))))
        purchase->TakeBusy();
}

bool IdleTemplateGameManager::PurchaseSaleSpecialEvent(bool fromDialog, Action finishedAction,
                                                       RetryAction retryAction) {
    const std::optional<std::string> code = SaleSpecialEventActive();
    // False means that no sale is active or that the store did not start. True means only that the
    // purchase has begun, not that it succeeded.
    if (!code) return false;

    const auto purchase = StartPurchase([self = Self(this), finishedAction] {
        if (self) self->ShowSpecialEventIapError(finishedAction);
    });
    // The code is copied into the callback, so the ownership test and the log refer to the sale
    // that was bought, even if another is active by then.
    const auto finished = [purchase, finishedAction, fromDialog, sale = *code] {
        Release(purchase->busy);
        const Self self = purchase->manager;
        if (!self) return;
        // The callback reports no outcome, so ownership decides between the error dialog and
        // success, and the event is logged only for a sale that is owned.
        if (!self->SaleNonConsumablePurchased(sale)) {
            purchase->showError();
            return;
        }
        self->GetAnalyticsManager()->LogDesignEvent({"SpecialEvent", fromDialog ? "Dialog" : "Store", sale});
        Run(finishedAction);
    };
    if (!PurchaseSaleNonConsumable(*code, finished, MakeRetryHandler(purchase, std::move(retryAction)), {}))
        return false;
    purchase->TakeBusy();
    return true;
}

// Restoring

void IdleTemplateGameManager::RestorePurchases() {
    // A restore has no error dialog, so showError is empty and must not be called for this
    // purchase.
    const auto purchase = StartPurchase({});
    // Ownership is noted before the store is asked, so that only changes are announced: if adverts
    // were already removed and the manager is newly restored, only the manager's event is raised.
    const bool hadManager = HasManager();
    const bool hadNoAdverts = IsNoAdsMode();
    const bool hadCustomise = IsCustomiseAllMode();
    const bool hadDoubleMoney = GetIapManager()->GetDoubleMoneyPurchased();
    // The reported outcome is not read, because a restore that brings nothing back changes no
    // ownership and so raises no event.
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
    if (GetIapManager()->RestorePurchases(completed)) purchase->TakeBusy();
}

// Grants

void IdleTemplateGameManager::OnConsumablePurchased(const std::string& id) {
    const auto& rows = GetIapList();
    const auto row = std::ranges::find(rows, id, [](const auto& iap) { return iap->id; });
    if (row != rows.end()) {
        // A positive value pays hard currency. Any other row pays soft currency, with its
        // offlineSeconds passed through GetOfflineReward.
        if ((*row)->value > 0) {
            ChangeHardCurrency((*row)->value, "Purchase", (*row)->id, CurrencyAwardEffect::Burst);
        } else {
            ChangeSoftCurrency(GetOfflineReward(Base::TruncateToInt((*row)->offlineSeconds)), "Purchase", (*row)->id,
                               CurrencyAwardEffect::Burst);
        }
    }
    // Offers are looked up apart from the list, so an id that is both a row and an offer gets both
    // grants, and one that is neither is ignored.
    if (const auto offer = FindSpecialOffer(id)) SpecialOfferPurchased(offer);
}

void IdleTemplateGameManager::OnNonConsumablePurchased(const std::string& id) {
    if (const auto offer = FindSpecialOffer(id)) SpecialOfferPurchased(offer);
}

void IdleTemplateGameManager::InitialiseIapExperiments() {
    GetIapManager()->ExperimentHasChanged.Add(this, &IdleTemplateGameManager::OnIapExperimentChanged);
}

void IdleTemplateGameManager::OnIapExperimentChanged(const std::string& iap) {
    std::string experiment;
    double endTime = 0;
    GetIapManager()->GetExperiment(iap, experiment, endTime);
    // The event is raised only for a product that belongs to a special offer; a change to another
    // product ends here.
    if (const auto offer = FindSpecialOffer(iap)) SpecialOfferExperimentHasChanged.Raise(offer);
}

// Entitlements and prices

bool IdleTemplateGameManager::HasManager() const {
    return GetIapManager()->GetManagerPurchased();
}

bool IdleTemplateGameManager::HasDoubleMoney() const {
    return GetIapManager()->GetDoubleMoneyPurchased();
}

double IdleTemplateGameManager::GetMoneyMultiplier() const {
    return HasDoubleMoney() ? 2 : 1;
}

bool IdleTemplateGameManager::IsManagerAvailable() const {
    // A player who owns the manager keeps it available even where SupportsManager is false, but
    // the store manager's own support is needed in both cases.
    return GetIapManager()->GetManagerSupported() && (SupportsManager() || HasManager());
}

int IdleTemplateGameManager::GetMaximumOfflineTime() const {
    // This caps GetManagedOfflineReward, so owning the manager changes how many seconds of an
    // absence count there.
    return HasManager() ? GetGlobals().maximumManagedOfflineTime : GetGlobals().maximumOfflineTime;
}

int IdleTemplateGameManager::GetMaximumManagedOfflineTime() const {
    return GetGlobals().maximumManagedOfflineTime;
}

std::string IdleTemplateGameManager::GetManagerPrice() const {
    return GetIapManager()->GetManagerPrice();
}

std::string IdleTemplateGameManager::GetNoAdvertsPrice() const {
    return GetIapManager()->GetNoAdsPrice();
}

std::string IdleTemplateGameManager::GetDoubleMoneyPrice() const {
    return GetIapManager()->GetDoubleMoneyPrice();
}

std::string IdleTemplateGameManager::GetCustomiseAllPrice() const {
    return GetIapManager()->GetNoAdsPrice();
}

const IdleTemplateGameManager::Rows<MetaDataStorageIdleIap>& IdleTemplateGameManager::GetIapList() const {
    return balanceRows.GetIaps();
}

const IdleTemplateGameManager::Rows<MetaDataStorageIdleNonConsumable>& IdleTemplateGameManager::GetNonConsumableList()
    const {
    return balanceRows.GetNonConsumables();
}

bool IdleTemplateGameManager::CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& row, DisplayArea) const {
    // The display area makes no difference: ownership alone hides a row.
    return !GetIapManager()->HasPurchasedNonConsumable(row.iap);
}

void IdleTemplateGameManager::UpdateNonConsumables() {
    // The work runs a frame later, when the manager may be gone, hence the handle test. Rows
    // already owned are skipped, and nothing loads without a main menu.
    StartRoutine(RunNextFrame([self = Self(this)] {
        if (!self) return;
        for (const auto& row : self->GetNonConsumableList()) {
            if (self->CanShowNonConsumable(*row, DisplayArea::MainHUD) && self->presenter->HasMainMenu())
                self->presenter->LoadNonConsumable(row);
        }
    }));
}

// The store panel, which only a game that sells things loads. Without it nothing is shown, and a dialog that cannot
// be shown is taken as dismissed at once, so that its caller still hears the end.

void IdleTemplateGameManager::LoadIap(const AssetLoadHandle& parentHandle) {
    presenter->LoadStore(Self(this), parentHandle);
}

bool IdleTemplateGameManager::GetIapVisible() const {
    return presenter->IsStoreVisible();
}

void IdleTemplateGameManager::SetIapVisible(bool visible) {
    presenter->SetStoreVisible(visible);
}

void IdleTemplateGameManager::ShowIapStorePanel(IapPanelSection section) {
    presenter->ShowStore(section);
}

void IdleTemplateGameManager::ShowFailedDialog(IapDialogText text, Action buttonAction) {
    if (!presenter->HasStore()) {
        Run(buttonAction);
        return;
    }
    presenter->ShowStoreDialog(text, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowManagerIapError(Action buttonAction) {
    // The manager has a text of its own, while the other callers of ShowFailedDialog share the
    // general one.
    ShowFailedDialog(IapDialogText::ManagerFailed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowSpecialOfferIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowNonConsumableIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowSpecialEventIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowNoAdvertsIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowCustomiseIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowDoubleMoneyIapError(Action buttonAction) {
    ShowFailedDialog(IapDialogText::Failed, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowIapError(const std::string& title, const std::string& body,
                                           const std::string& buttonText, Action buttonAction) {
    if (!presenter->HasStore()) {
        Run(buttonAction);
        return;
    }
    presenter->ShowStoreDialog(title, body, buttonText, std::move(buttonAction));
}

void IdleTemplateGameManager::ShowIapRetry(Action buttonAction, Action closeAction) {
    // Without a store panel the offer counts as closed. For a named product that runs showError,
    // whose dialog cannot be shown either, so failureAction runs at once.
    if (!presenter->HasStore()) {
        Run(closeAction);
        return;
    }
    presenter->ShowStoreRetry(std::move(buttonAction), std::move(closeAction));
}

}  // namespace Template
