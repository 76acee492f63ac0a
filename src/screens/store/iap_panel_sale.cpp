/*
 * Keeps the store's prices, artwork, page priorities, banner and countdown in step with running
 * sales and purchase experiments. SetupSale passes the managers' events on to the panel's own,
 * whose handlers call the Refresh methods; these read the managers afresh each time. Artwork is
 * found by looking a sale or experiment code up in the sale panel's event map and putting the
 * chosen template in a slot. The game manager and the panel data must be set before SetupSale,
 * whereas the sale panel may be missing. ShutdownSale ends the reactions.
 */
#include <array>

#include "framework/data/balance/idle_store_rows.h"
#include "screens/store/iap_panel.h"
#include "screens/store/iap_panel_data.h"
#include "screens/store/ui_prefab_sale_timer.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Prefab = UiDataPanelIdleIapSale::Prefab;
using Pick = Engine::Handle<Engine::GameObject> UiDataPanelIdleIapSaleEvent::*;

// The name under which the game manager is asked for the customisation page's sale; the other
// upgrade pages carry theirs in UpgradePages.
constexpr const char* CustomisationSale = "sale_custom";
/// A sale ending further off than this shows no countdown.
constexpr double CountdownHorizon = 72 * 3600;
// Given to a page with a sale price or an experiment; every other page gets 0.
constexpr int SalePriority = 2;

// The no-adverts, manager and double-money pages, which sales and experiments treat alike.
struct UpgradePage {
    // Everything is a pointer to member, so one loop can serve all three pages with whichever
    // manager and panel are current. The supported test decides whether the page is touched at
    // all. The price getters are typed on IdlePurchases, so they must be declared there even
    // though the table names them through the game manager's class.
    bool (TemplateIapManager::*supported)() const;
    const char* sale;
    Prefab UiDataPanelIdleIapSale::*slot;
    UiDataPanelIdleIap::RawText UiDataPanelIdleIap::*price;
    std::string (IdlePurchases::*normalPrice)() const;
    UiDataPanelIdleIap::Priority UiDataPanelIdleIap::*priority;
    bool (TemplateIapManager::*experiment)(std::string&, double&) const;
};

// Each entry needs all seven members, because the loops call and dereference them without a null
// test. The array size has to grow with a new page.
constexpr std::array<UpgradePage, 3> UpgradePages{{
    {&TemplateIapManager::GetNoAdsSupported, "sale_noads", &UiDataPanelIdleIapSale::noAdsPrefab,
     &UiDataPanelIdleIap::noAdsPrice, &IdleTemplateGameManager::GetNoAdvertsPrice, &UiDataPanelIdleIap::noAdsPriority,
     &TemplateIapManager::GetNoAdsExperiment},
    {&TemplateIapManager::GetManagerSupported, "sale_manager", &UiDataPanelIdleIapSale::managerPrefab,
     &UiDataPanelIdleIap::managerPrice, &IdleTemplateGameManager::GetManagerPrice, &UiDataPanelIdleIap::managerPriority,
     &TemplateIapManager::GetManagerExperiment},
    {&TemplateIapManager::GetDoubleMoneySupported, "sale_double", &UiDataPanelIdleIapSale::doubleMoneyPrefab,
     &UiDataPanelIdleIap::drillSergeantCost, &IdleTemplateGameManager::GetDoubleMoneyPrice,
     &UiDataPanelIdleIap::doubleMoneyPriority, &TemplateIapManager::GetDoubleMoneyExperiment},
}};

void SetText(const UiDataPanelIdleIap::RawText& node, std::string text) {
    if (node) node->text.SetValue(std::move(text));
}

// Lowers as well as raises, so a page falls back to 0 at the first refresh after its sale ends.
void SetPriority(const UiDataPanelIdleIap::Priority& node, bool raised) {
    if (node) node->modifier.SetValue(raised ? SalePriority : 0);
}

/// The picked template of the code's decorations; none without a code or decorations for it. A store without sale
/// decorations has no slots to set.
void SetFromCode(const UiDataPanelIdleIapSale* sale, const Prefab& slot, const std::optional<std::string>& code,
                 Pick pick) {
    // A missing panel or slot is an ordinary case and is skipped quietly.
    if (!sale || !slot) return;
    Engine::Handle<Engine::GameObject> chosen;
    if (code) {
        const auto& events = sale->GetEventMap();
        if (const auto entry = events.find(*code); entry != events.end()) chosen = entry->second.*pick;
    }
    // Written even when nothing was chosen: the empty handle takes away the artwork of a sale that
    // has ended. A code without an entry in the map has the same effect.
    slot->prefab.SetValue(chosen);
}

// Turns the manager's yes-or-no answer with output parameters into an optional code. The end time
// is demanded by the signature and dropped, since artwork and priorities need only the code.
std::optional<std::string> ExperimentCode(const TemplateIapManager& iapManager,
                                          bool (TemplateIapManager::*experiment)(std::string&, double&) const) {
    std::string code;
    double endTime = 0;
    if (!(iapManager.*experiment)(code, endTime)) return std::nullopt;
    return code;
}

// The same for a product given by id, where the overload above asks about one of the upgrade
// pages.
std::optional<std::string> ExperimentCode(const TemplateIapManager& iapManager, const std::string& iap) {
    std::string code;
    double endTime = 0;
    if (!iapManager.GetExperiment(iap, code, endTime)) return std::nullopt;
    return code;
}

/// The index of the purchase row, if it is one.
std::optional<std::size_t> RowIndex(const std::vector<Engine::Handle<MetaDataStorageIdleIap>>& rows,
                                    const std::string& iap) {
    // The position matters and not just the match, because iapPrefabList is paired with the rows
    // by index.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->id == iap) return i;
    }
    return std::nullopt;
}

// Spares the callers a null test before following the member pointer; SetFromCode then ignores the
// empty slot.
Prefab SlotOf(const UiDataPanelIdleIapSale* sale, Prefab UiDataPanelIdleIapSale::*slot) {
    return sale ? sale->*slot : Prefab();
}

}  // namespace

void IapPanel::SetupSale() {
    // The managers' connections hold only a weak reference, so they do not keep the panel alive,
    // and Live turns away an event that arrives after shutdown. The handlers on the panel's own
    // events can use a plain this, as those events are members of the panel and are raised here
    // while a shared pointer is held.
    const std::weak_ptr<IapPanel> self = SharedFrom(this);
    const auto iapManager = GetIapManager();
    saleConnections.push_back(iapManager->ExperimentHasChanged.Connect([self](const std::string& iap) {
        if (const auto panel = Live(self)) panel->SaleExperimentHasChanged.Raise(iap);
    }));
    saleConnections.push_back(iapManager->OnNonConsumablePurchased.Connect([self](const std::string& iap) {
        if (const auto panel = Live(self)) panel->SaleNonConsumablePurchased.Raise(iap);
    }));
    saleConnections.push_back(
        gameManager->SpecialOfferHasStarted.Connect([self](Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
            if (const auto panel = Live(self)) panel->SaleSpecialOfferHasStarted.Raise(offer);
        }));
    saleConnections.push_back(gameManager->SaleHasChanged.Connect([self] {
        if (const auto panel = Live(self)) panel->SaleHasChanged.Raise();
    }));

    // Handles the prices and priorities of an experiment change. The second handler, added further
    // down, handles the countdown, banner and artwork; the two write different nodes, so neither
    // depends on the other having run.
    SaleExperimentHasChanged.Add(this, [this](const std::string& iap) {
        RefreshExperimentPrices(iap);
        for (const auto& row : GetIapList()) {
            if (row->id == iap) SetText(panelData->GetIap(row->id).priceText, GetIapManager()->GetLocalisedPrice(iap));
        }
    });
    SaleSpecialOfferHasStarted.Add(this, [this](Engine::Handle<MetaDataStorageIdleSpecialOffer> offer) {
        // Stored before refreshing, because both branches lead to code that reads
        // currentSpecialOffer.
        currentSpecialOffer = offer;
        if (gameManager->GetSaleDisabled()) {
            if (offer) RefreshNonConsumable(offer->iap);
        } else {
            RefreshSale();
        }
    });

    // The handlers react only to changes, so a sale that is already running has to be drawn once
    // here.
    RefreshAfterSaleChange();
    if (salePanelData && salePanelData->specialEventButton)
        salePanelData->specialEventButton->pressedAction.Add(
            this, [this] { gameManager->PurchaseSaleSpecialEvent(false, {}, {}); });

    std::string code;
    double endTime = 0;
    // Likewise for an experiment that began before the store was set up: each row's artwork is
    // drawn now, as no change event will come for it.
    if (iapManager->HasActiveExperiment(code, endTime)) {
        for (const auto& row : GetIapList()) RefreshIap(row->id);
    }
    SaleHasChanged.Add(this, [this] { RefreshAfterSaleChange(); });
    SaleExperimentHasChanged.Add(this, [this](const std::string& iap) {
        RefreshTimer();
        RefreshBanner();
        RefreshIap(iap);
        RefreshNonConsumable(iap);
    });
    // The product does not matter: RefreshSpecialEvent asks the game manager anew whether an event
    // is still active.
    SaleNonConsumablePurchased.Add(this, [this](const std::string&) { RefreshSpecialEvent(); });
}

void IapPanel::ShutdownSale() {
    SaleExperimentHasChanged.Clear();
    SaleNonConsumablePurchased.Clear();
    SaleSpecialOfferHasStarted.Clear();
    SaleHasChanged.Clear();
    saleConnections.clear();
    // The waiting callbacks refer to these two members, so they are dropped along with the rest.
    timerAdded = {};
    specialEventTimerAdded = {};
}

// Redraws what a change of sale can affect. No results pass between the four calls, as each one
// queries the managers itself.
void IapPanel::RefreshAfterSaleChange() {
    RefreshTimer();
    RefreshBanner();
    RefreshSale();
    RefreshSpecialEvent();
}

// Applies running sales to the upgrade pages, the special offer, the customisation page and the
// purchase rows. Prices and priorities are updated even without a sale panel; only the artwork
// needs one.
void IapPanel::RefreshSale() {
    const auto iapManager = GetIapManager();
    const UiDataPanelIdleIapSale* sale = salePanelData.Get();
    for (const UpgradePage& page : UpgradePages) {
        if (!((*iapManager).*page.supported)()) continue;
        SetFromCode(sale, SlotOf(sale, page.slot), gameManager->ActiveSaleCode(page.sale),
                    &UiDataPanelIdleIapSaleEvent::upgradePrefab);
        // With a sale price the page shows it and gets priority 2; without one the normal price
        // returns and the priority is 0. The same pattern restores the other pages below once
        // their sale is over.
        const auto salePrice = gameManager->ActiveSalePrice(page.sale);
        SetText((*panelData).*page.price, salePrice ? *salePrice : ((*gameManager).*page.normalPrice)());
        SetPriority((*panelData).*page.priority, salePrice.has_value());
    }

    if (currentSpecialOffer) {
        // An offer whose product belongs to no sale is left as it is, including its price and
        // priority.
        if (const auto offerSale = gameManager->FindSale(currentSpecialOffer->iap)) {
            SetFromCode(sale, SlotOf(sale, &UiDataPanelIdleIapSale::specialOfferPrefab),
                        gameManager->ActiveSaleCode(*offerSale), &UiDataPanelIdleIapSaleEvent::upgradePrefab);
            const auto salePrice = gameManager->ActiveSalePrice(*offerSale);
            SetText(panelData->specialOfferPrice,
                    salePrice ? *salePrice : iapManager->GetProductCost(currentSpecialOffer->iap));
            SetPriority(panelData->specialOfferPriority, salePrice.has_value());
        }
    }

    for (const auto& row : gameManager->GetNonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        if (sale) {
            const auto& map = sale->GetNonConsumableMap();
            if (const auto entry = map.find(row->id); entry != map.end())
                SetFromCode(sale, entry->second, gameManager->ActiveSaleCode(CustomisationSale),
                            &UiDataPanelIdleIapSaleEvent::upgradePrefab);
        }
        const auto salePrice = gameManager->ActiveSalePrice(CustomisationSale);
        SetText(panelData->customisationCost, salePrice ? *salePrice : iapManager->GetProductCost(row->iap));
        SetPriority(panelData->customisationPriority, salePrice.has_value());
    }

    const auto& rows = GetIapList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto rowSale = gameManager->FindSale(rows[i]->id);
        // A row that no sale covers keeps its current price and artwork. A covered row must exist
        // in the panel data, or GetIap throws.
        if (!rowSale) continue;
        const auto salePrice = gameManager->ActiveSalePrice(*rowSale);
        SetText(panelData->GetIap(rows[i]->id).priceText,
                salePrice ? *salePrice : iapManager->GetLocalisedPrice(rows[i]->id));
        // The panel may have fewer slots than there are rows. With six rows and four slots, the
        // rows at index 4 and 5 get their price but no artwork.
        if (sale && i < sale->iapPrefabList.size()) {
            const auto& entry = sale->iapPrefabList[i];
            SetFromCode(
                sale, entry.data, gameManager->ActiveSaleCode(*rowSale),
                entry.big ? &UiDataPanelIdleIapSaleEvent::bigPrefab : &UiDataPanelIdleIapSaleEvent::smallPrefab);
        }
    }
}

// The counterpart of RefreshSale for experiments, limited to artwork; RefreshExperimentPrices
// looks after the prices. Without a sale panel there is nothing to do.
void IapPanel::RefreshNonConsumable(const std::string& iap) {
    const auto iapManager = GetIapManager();
    if (!salePanelData) return;
    const UiDataPanelIdleIapSale* sale = salePanelData.Get();
    const auto upgrade = &UiDataPanelIdleIapSaleEvent::upgradePrefab;
    if (currentSpecialOffer && currentSpecialOffer->iap == iap)
        SetFromCode(sale, sale->specialOfferPrefab, ExperimentCode(*iapManager, iap), upgrade);
    // All supported upgrade pages are redrawn whichever product changed, because the table holds
    // no product ids to compare with.
    for (const UpgradePage& page : UpgradePages) {
        if ((*iapManager.*page.supported)())
            SetFromCode(sale, sale->*page.slot, ExperimentCode(*iapManager, page.experiment), upgrade);
    }
    for (const auto& row : gameManager->GetNonConsumableList()) {
        // Matched by product, so any non-consumable with a slot is handled here, not just
        // Customization.
        if (row->iap != iap) continue;
        const auto& map = sale->GetNonConsumableMap();
        if (const auto entry = map.find(row->id); entry != map.end())
            SetFromCode(sale, entry->second, ExperimentCode(*iapManager, iap), upgrade);
    }
}

// Called with whatever product has changed, so an id that is not a purchase row is normal and does
// nothing, as is a row without a slot. A row without an experiment has its slot emptied.
void IapPanel::RefreshIap(const std::string& iap) {
    const auto index = RowIndex(GetIapList(), iap);
    const UiDataPanelIdleIapSale* sale = salePanelData.Get();
    if (!sale || !index || *index >= sale->iapPrefabList.size()) return;
    const auto& entry = sale->iapPrefabList[*index];
    SetFromCode(sale, entry.data, ExperimentCode(*GetIapManager(), iap),
                entry.big ? &UiDataPanelIdleIapSaleEvent::bigPrefab : &UiDataPanelIdleIapSaleEvent::smallPrefab);
}

void IapPanel::RefreshTimer() {
    if (!salePanelData) return;
    const double now = gameManager->GetRealEpochSeconds();
    std::optional<std::string> code;
    double endTime = 0;
    // A running experiment takes precedence over a sale, for its code and its end time alike.
    if (std::string experiment; GetIapManager()->HasActiveExperiment(experiment, endTime)) {
        code = experiment;
    } else {
        const auto saleCode = gameManager->ActiveSaleCode();
        const auto saleEnd = gameManager->ActiveSaleEndTime();
        // Both are needed: a sale with a code but no end time leaves the code unset and so shows
        // no countdown.
        if (saleCode && saleEnd) {
            code = saleCode;
            endTime = *saleEnd;
        }
    }
    // The horizon is 259200 seconds and the comparison is strict. At a time of 1000 the limit is
    // 260200, so an end at 260199 shows a countdown and one at 260200 does not. Testing the code
    // first keeps a meaningless end time out of the comparison.
    const bool shows = code && endTime < now + CountdownHorizon;
    UiDataPanelIdleIapSale& sale = *salePanelData;
    if (sale.timerEnable) sale.timerEnable->enabledSelf.SetValue(shows);
    if (!shows) {
        if (sale.timerPrefab) sale.timerPrefab->prefab.SetValue({});
        if (sale.specialEventTimerEnable) sale.specialEventTimerEnable->enabledSelf.SetValue(false);
        return;
    }
    const auto& events = sale.GetEventMap();
    if (const auto entry = events.find(*code); entry != events.end()) {
        if (sale.timerPrefab) sale.timerPrefab->prefab.SetValue(entry->second.timerPrefab);
        if (sale.specialEventTimerPrefab)
            sale.specialEventTimerPrefab->prefab.SetValue(sale.specialEventTimerPrefabObject);
        // Each slot's next countdown gets this end time, replacing the wait of an earlier refresh.
        const auto waitFor = [endTime](const Prefab& slot, Base::Connection& wait) {
            // The old wait goes before the slot is tested, so an empty slot is left with none. The
            // new callback copies the end time, because the local one is gone by the time an
            // instance appears, but refers to the wait itself, which is a member of the panel.
            wait = {};
            if (!slot) return;
            wait =
                slot->InstanceWasAdded.Connect([&wait, endTime](Engine::Handle<Quorbit::Ui::UiPrefabInstance> added) {
                    if (const auto timer = added.As<UiPrefabSaleTimer>()) timer->SetEndTime(endTime);
                    // Ends after one instance, whatever its type. This comes last because dropping
                    // the connection can destroy the callback that is running, along with its
                    // captured values.
                    wait = {};
                });
        };
        waitFor(sale.timerPrefab, timerAdded);
        waitFor(sale.specialEventTimerPrefab, specialEventTimerAdded);
    }
    if (sale.specialEventTimerEnable) sale.specialEventTimerEnable->enabledSelf.SetValue(true);
}

// Follows the same precedence as the countdown but has no horizon: a sale ending in five days, or
// 432000 seconds, shows its banner without a countdown. With no code at all the banner is removed.
void IapPanel::RefreshBanner() {
    if (!salePanelData) return;
    std::optional<std::string> code;
    std::string experiment;
    double endTime = 0;
    if (GetIapManager()->HasActiveExperiment(experiment, endTime)) {
        code = experiment;
    } else {
        code = gameManager->ActiveSaleCode();
    }
    SetFromCode(salePanelData.Get(), salePanelData->bannerPrefab, code, &UiDataPanelIdleIapSaleEvent::bannerPrefab);
}

void IapPanel::RefreshSpecialEvent() {
    const auto specialEvent = gameManager->SaleSpecialEventActive();
    // Set before the early return, so the page is hidden when the event ends and also follows the
    // event in a store without a sale panel. The old artwork and price can then stay in place
    // behind it.
    if (panelData->specialEventSelector)
        panelData->specialEventSelector->SetCurrentBooleanState(specialEvent.has_value());
    if (!specialEvent || !salePanelData) return;
    SetFromCode(salePanelData.Get(), salePanelData->specialEventPrefab, gameManager->ActiveSaleCode(*specialEvent),
                &UiDataPanelIdleIapSaleEvent::specialEventPrefab);
    SetText(salePanelData->specialEventPriceText, gameManager->GetSaleSpecialEventPrice());
}

// Rewrites prices from the managers' normal getters and raises the pages that have an experiment.
// Upgrade and customisation pages are redone for any product, but the special offer only when its
// own product changed.
void IapPanel::RefreshExperimentPrices(const std::string& iap) {
    const auto iapManager = GetIapManager();
    for (const UpgradePage& page : UpgradePages) {
        if (!((*iapManager).*page.supported)()) continue;
        SetText((*panelData).*page.price, ((*gameManager).*page.normalPrice)());
        SetPriority((*panelData).*page.priority, ExperimentCode(*iapManager, page.experiment).has_value());
    }
    if (currentSpecialOffer && currentSpecialOffer->iap == iap) {
        SetText(panelData->specialOfferPrice, iapManager->GetProductCost(iap));
        SetPriority(panelData->specialOfferPriority, ExperimentCode(*iapManager, iap).has_value());
    }
    for (const auto& row : gameManager->GetNonConsumableList()) {
        if (row->id != NonConsumable::Customization) continue;
        SetText(panelData->customisationCost, iapManager->GetProductCost(row->iap));
        SetPriority(panelData->customisationPriority, ExperimentCode(*iapManager, row->iap).has_value());
    }
}

}  // namespace Template
