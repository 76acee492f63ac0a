/*
 * Runs the panel's purchases, its campaign dialog and its general popup. An opener fills the
 * nodes, sets the menu state and puts its press handlers in a Dialog, which AtNextStateChange ties
 * to the next change of state. Special offers and non-consumables share purchaseDialog and both
 * buy through BuyWithListener, which judges success by the purchase events it hears. The purchased
 * handlers then read ownership back from the managers to set the selectors.
 */
#include <cmath>

#include "framework/data/localisation/localisation_helper.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Template {
namespace {

using Quorbit::Ui::EnableState;

EnableState EnabledIf(bool enabled) {
    return enabled ? EnableState::Enabled : EnableState::Disabled;
}

}  // namespace

// ---- Special offer ------------------------------------------------------------------------------------------------

void MainMenuPanel::OnSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    auto& data = *panelData;
    data.specialOfferSelectorToggle->SetCurrentBooleanState(true);
    data.specialOfferPrefab->prefab.SetValue(offer->uiPrefab);

    // The HUD button's handlers, from this start to the offer's end.
    auto shown = MakeDialog();
    shown->Add(ConnectPress(data.specialOfferButton, [this, offer] { OpenSpecialOffer(offer); }));

    data.specialOfferCostText->text.SetValue(GetIapManager()->GetProductCost(offer->iap));
    // The end is now plus what is left of the offer, cut to a whole number. At 1000.7, with a
    // duration of 3600 of which 600 have passed, it is 4000.7 and so 4000.
    data.specialOfferTimer->SetEndTime(std::trunc(gameManager->GetRealEpochSeconds() + offer->duration -
                                                  gameManager->GetTimeSinceSpecialOfferStart()));
    data.specialOfferHardText->SetNumber(offer->hardCurrency);
    data.specialOfferSoftText->SetNumber(offer->currency);

    shown->Add(
        gameManager->SpecialOfferHasEnded.Connect([this, shown](Engine::Handle<MetaDataStorageIdleSpecialOffer>) {
            // A raise that is under way can still reach this handler after the dialog has closed,
            // so the closed flag is tested before the panel is changed.
            if (shown->IsClosed()) return;
            panelData->specialOfferSelectorToggle->SetCurrentBooleanState(false);
            shown->Close();
            gameManager->UpdateNonConsumables();
        }));
}

void MainMenuPanel::OnSpecialOfferExperimentChanged(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    panelData->specialOfferCostText->text.SetValue(GetIapManager()->GetProductCost(offer->iap));
}

void MainMenuPanel::OpenSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
    // Set before the dialog is made, so that the listener added below waits for the change that
    // leaves this state and not for the one that enters it.
    SetCurrentMenuState(MenuState::SpecialOffer);
    // Pressed again while open, the dialog keeps the one buy handler it has.
    if (purchaseDialog && !purchaseDialog->IsClosed()) return;
    purchaseDialog = MakeDialog();
    purchaseDialog->Add(ConnectPress(panelData->specialOfferBuyButton, [this, offer] {
        BuyWithListener(
            offer->iap, true,
            [this, offer](Action finished) { gameManager->PurchaseSpecialOffer(offer, std::move(finished), {}); },
            [this] { gameManager->ShowSpecialOfferIapError({}); });
    }));
    AtNextStateChange(purchaseDialog, {});
}

// Starts a purchase and, when it reports back, either closes the menus or shows the error. The
// callback carries no result, so success is taken from the purchase events: these have to be
// raised before the callback runs.
void MainMenuPanel::BuyWithListener(const std::string& iap, bool acceptConsumable, std::function<void(Action)> purchase,
                                    Action showError) {
    const auto iapManager = GetIapManager();
    auto attempt = MakeDialog();
    // Failure is assumed until the right id is heard. When buying "a", an event for "b" leaves
    // this true, and a later event for "a" makes it false. The flag is shared because the event
    // handlers and the callback outlive this call.
    auto failed = std::make_shared<bool>(true);
    const auto heard = [failed, iap](const std::string& id) {
        if (id == iap) *failed = false;
    };
    // Subscribed before the purchase starts, since an event raised inside that call would
    // otherwise be missed.
    attempt->Add(iapManager->OnNonConsumablePurchased.Connect(heard));
    // A special offer may be sold as a consumable, and is paid for all the same.
    if (acceptConsumable) attempt->Add(iapManager->OnConsumablePurchased.Connect(heard));
    purchase([this, attempt, failed, showError] {
        // Closed when the panel has shut down meanwhile.
        if (attempt->IsClosed()) return;
        // Closing drops the event handlers and also makes a second report from the same purchase
        // do nothing.
        attempt->Close();
        if (*failed) {
            showError();
        } else {
            CloseAll();
        }
    });
}

// ---- Non-consumables ----------------------------------------------------------------------------------------------

void MainMenuPanel::LoadNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> row) {
    // A row gets one cell, however often it is loaded. The row stays in the list when its cell is
    // removed after a purchase, so loading it again does not bring the cell back.
    if (std::ranges::find(loadedNonConsumables, row) != loadedNonConsumables.end()) return;
    loadedNonConsumables.push_back(row);

    auto& data = *panelData;
    const auto cell = GetManager()->CloneListElement<Quorbit::Ui::UiDataStorageNodeCell>(
        *this, data.nonConsumableButtonsList, Base::NameOf(row->id));
    cell->FindNode(data.nonConsumableCellImage)->sprite.SetValue(row->sprite);
    OnPress(cell->FindNode(data.nonConsumableCellButton), [this, row] { OpenNonConsumable(row); });

    const auto iapManager = GetIapManager();
    // Shared between runs of the handler, so that a purchase event raised twice for this product
    // removes the cell once.
    auto removed = std::make_shared<bool>(false);
    connections.push_back(
        iapManager->OnNonConsumablePurchased.Connect([this, row, cell, removed](const std::string& id) {
            if (id != row->iap || *removed) return;
            *removed = true;
            GetManager()->RemoveListElement<Quorbit::Ui::UiDataStorageNodeCell>(
                *this, panelData->nonConsumableButtonsList, cell);
        }));
    connections.push_back(iapManager->ExperimentHasChanged.Connect([this, row](const std::string& id) {
        if (id == row->iap) panelData->nonConsumableCostText->text.SetValue(GetIapManager()->GetProductCost(row->iap));
    }));
}

void MainMenuPanel::OpenNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> row) {
    auto& data = *panelData;
    // The title's key is built from the row's name: "starter" gives "starter_iap_title" in the
    // "idle" group.
    data.nonConsumableTitleText->text.SetValue(
        Quorbit::LocalisationHelper::FormatLocalisationKey("idle", Base::NameOf(row->id) + "_iap_title"));
    data.nonConsumableCostText->text.SetValue(GetIapManager()->GetProductCost(row->iap));
    data.nonConsumablePopUpPrefab->prefab.SetValue(row->uiPrefab);
    SetCurrentMenuState(MenuState::NonConsumable);
    // Opened for another row while still up, the dialog has to lose its old buy handler first, or
    // one press would start a purchase for both rows.
    if (purchaseDialog && !purchaseDialog->IsClosed()) purchaseDialog->Close();
    purchaseDialog = MakeDialog();
    AtNextStateChange(purchaseDialog, {});
    purchaseDialog->Add(ConnectPress(data.nonConsumableBuyButton, [this, row] {
        BuyWithListener(
            row->iap, false,
            [this, row](Action finished) { gameManager->PurchaseNonConsumable(row, std::move(finished), {}); },
            [this] { gameManager->ShowNonConsumableIapError({}); });
    }));
}

// ---- Fixed purchases ----------------------------------------------------------------------------------------------

void MainMenuPanel::SetupNoAdvertsValues() {
    panelData->noadvertsCost->text.SetValue(gameManager->GetNoAdvertsPrice());
}

void MainMenuPanel::SetupCustomiseValues() {
    panelData->customiseCost->text.SetValue(gameManager->GetCustomiseAllPrice());
}

void MainMenuPanel::SetupDoubleMoneyValues() {
    panelData->doubleMoneyCost->text.SetValue(gameManager->GetDoubleMoneyPrice());
}

void MainMenuPanel::OnManagerPurchased() {
    const bool owned = gameManager->HasManager();
    panelData->managerSelector->SetCurrentBooleanState(owned);
    panelData->managerButtonEnable->SetCurrentState(EnabledIf(!owned));
    // The purchase can be reported while another menu is up, and that menu is left open.
    if (GetCurrentMenuState() == MenuState::Manager) CloseAll();
    UpdateCampaign(1);
}

void MainMenuPanel::OnNoAdvertsPurchased() {
    const bool noAdverts = gameManager->IsNoAdsMode();
    // The two nodes are opposites: once adverts are off, the menu entry goes inactive and the
    // campaign's no-adverts part is enabled.
    panelData->noAdvertsMenuActiveSelector->SetCurrentBooleanState(!noAdverts);
    panelData->campaignNoAdvertsEnable->SetCurrentState(EnabledIf(noAdverts));
    CloseAll();
}

void MainMenuPanel::OnCustomisePurchased() {
    CloseAll();
}

void MainMenuPanel::OnDoubleMoneyPurchased() {
    panelData->doubleMoneyMenuActiveSelector->SetCurrentBooleanState(!GetIapManager()->GetDoubleMoneyPurchased());
    CloseAll();
}

// ---- Campaign and popup -------------------------------------------------------------------------------------------

bool MainMenuPanel::ShowCampaign() {
    // The campaign does not replace an open menu. The caller learns from false that nothing was
    // shown.
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::Campaign);
    UpdateCampaign(0);

    auto& button = panelData->campaignButton;
    auto dialog = MakeDialog();
    // The event tells of changes only, so the present availability has to be written once by hand.
    button->pressEnabled.SetValue(gameManager->GetCampaignAdvertAvailable());
    dialog->Add(gameManager->CampaignAvailabilityHasChanged.Connect(
        [this](bool available) { panelData->campaignButton->pressEnabled.SetValue(available); }));
    dialog->Add(ConnectPress(button, [this] {
        gameManager->CampaignAdvert(WhileUp<bool>([this](bool success) {
            if (success) UpdateCampaign(0);
        }));
    }));
    AtNextStateChange(dialog, {});
    return true;
}

// Refreshes the count, the bonus and the advert part at once, and the progress bar after
// progressDelay.
void MainMenuPanel::UpdateCampaign(float progressDelay) {
    const int count = gameManager->GetCampaignCount();
    panelData->campaignTimeCount->SetCount(count);
    panelData->campaignBonusEnable->SetCurrentState(EnabledIf(gameManager->IsCampaignBonusAvailable()));
    panelData->campaignAdvertEnable->SetCurrentState(EnabledIf(count < IdleTemplateGameManager::MaximumCampaignCount));
    if (count < IdleTemplateGameManager::MaximumCampaignCount) gameManager->RegisterCampaignAdvertButton();
    // The count is captured now, so the delayed bar matches the texts set above even if the count
    // moves on meanwhile. Despite its name, hours holds seconds: 7200 plus 3 times 3600 is 18000,
    // which fills half the bar when the total is 36000.
    DelayedAction(progressDelay, [this, count] {
        const int hours = gameManager->GetMaximumOfflineTime() + count * IdleTemplateGameManager::secondsPerHour;
        panelData->offlineHoursProgress->SetProgress(static_cast<float>(hours) /
                                                     static_cast<float>(gameManager->GetTotalMaximumOfflineTime()));
    });
}

bool MainMenuPanel::ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab, Action onClose) {
    // When another menu is up, the popup is refused and onClose is not called.
    if (GetCurrentMenuState() != MenuState::None) return false;
    panelData->popupTitle->text.SetValue(title);
    panelData->popupPrefab->prefab.SetValue(prefab);
    SetCurrentMenuState(MenuState::Popup);

    auto dialog = MakeDialog();
    // The common close handler has set None first, so the listener has dropped this one; it still runs for the
    // press under way, and so reports the close once.
    dialog->Add(ConnectPress(panelData->closeMenuButton, [dialog, onClose] {
        // Closed before onClose runs, so that onClose may open another popup without this one's
        // handler still being connected. onClose may be empty.
        dialog->Close();
        if (onClose) onClose();
    }));
    AtNextStateChange(dialog, {});
    return true;
}

}  // namespace Template
