/*
 * Loads the sale sheet, keeps track of which sales are running, and uses that to answer queries
 * about prices and to begin purchases. LoadSaleMetaData fills the calendar, and UpdateSale
 * refreshes its active entries and raises SaleHasChanged when they differ. The active queries read
 * what the last update left, so a sale whose time has just run out still counts until the next
 * one. Sales are looked up by their own id, but the IAP manager is asked by the product's iap.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "framework/data/assets/asset_manager.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/game_managers/basic_template_game_manager.h"
#include "template/game_managers/sale_calendar.h"

namespace Template {
namespace {

constexpr std::string_view SpecialEventPrefix = "sale_special_";

int GetWholeSeconds() {
    return Base::TruncateToInt(Engine::Time::GetUnscaledTime());
}

}  // namespace

void BasicTemplateGameManager::LoadSaleMetaData(const AssetLoadHandle& parentHandle) {
    const auto onLoaded =
        [self = Engine::Handle<BasicTemplateGameManager>(this)](Engine::Handle<MetaDataStorageSale> sheet) {
            // An invalid sheet leaves the previous calendar and its aliases as they were.
            if (!sheet->GetValid()) return;
            // The new calendar starts with nothing active, so the next update reports a change if
            // a sale is running.
            self->saleMetaData = sheet;
            *self->sales = SaleCalendar(*sheet);
            for (const SaleCalendar::Entry& entry : self->sales->GetEntries()) {
                // The calendar keeps no entry without a product, so this lookup finds one.
                const auto product = self->sales->FindProduct(entry->iapId);
                self->GetIapManager()->AddIapAlias(product->replaceIap, product->iap);
            }
        };
    GetAssetManager()->LoadAsset<MetaDataStorageSale>("metadata_sale", onLoaded, {.parentHandle = parentHandle});
}

// Comparing whole seconds lets many frames share one update: after one at 12.9 the stored 12 holds
// off the next until 13.0. Nothing needs to run while sales are disabled, as SetSaleDisabled has
// already emptied the active entries.
void BasicTemplateGameManager::UpdateSaleEachSecond() {
    if (HasSaleMetaData() && !saleDisabled && GetWholeSeconds() > saleUpdateTime) UpdateSale();
}

void BasicTemplateGameManager::UpdateSale() {
    saleUpdateTime = GetWholeSeconds();
    // Passing no time makes the calendar drop its active entries, which is how disabling ends a
    // running sale.
    if (sales->Update(saleDisabled ? std::nullopt : std::optional(GetRealEpochSeconds()))) SaleHasChanged.Raise();
}

// Switching off takes effect at once; switching on waits for UpdateSaleEachSecond. Setting the
// value it already has does nothing.
void BasicTemplateGameManager::SetSaleDisabled(bool disabled) {
    if (std::exchange(saleDisabled, disabled) != disabled && disabled) UpdateSale();
}

bool BasicTemplateGameManager::HasActiveSale() const {
    return !sales->GetActiveEntries().empty();
}

// A running sale whose product replaces no other is not a reduction and does not count.
bool BasicTemplateGameManager::HasActiveSaleWithReductions() const {
    return std::ranges::any_of(sales->GetProducts(), [this](const SaleCalendar::Product& product) {
        return !product->replaceIap.empty() && SaleActive(product->id);
    });
}

bool BasicTemplateGameManager::SaleActive(std::string_view id) const {
    return static_cast<bool>(sales->FindActiveEntry(id));
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode(std::string_view id) const {
    const auto entry = sales->FindActiveEntry(id);
    return entry ? std::optional(entry->code) : std::nullopt;
}

// The first entry speaks for them all, because the calendar keeps active entries of a single code.
std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode() const {
    return HasActiveSale() ? std::optional(sales->GetActiveEntries().front()->code) : std::nullopt;
}

std::optional<double> BasicTemplateGameManager::ActiveSaleEndTime() const {
    return sales->GetActiveEndTime(GetRealEpochSeconds());
}

std::optional<std::string> BasicTemplateGameManager::ActiveSalePrice(std::string_view id) const {
    const auto product = sales->FindActiveProduct(id);
    if (!product) return std::nullopt;
    return GetIapManager()->GetProductCost(product->iap);
}

// Takes the first match in sheet order, passing over an event whose non-consumable the player
// already owns.
std::optional<std::string> BasicTemplateGameManager::SaleSpecialEventActive() const {
    for (const SaleCalendar::Entry& entry : sales->GetActiveEntries()) {
        if (entry->iapId.starts_with(SpecialEventPrefix) && !SaleNonConsumablePurchased(entry->iapId))
            return entry->iapId;
    }
    return std::nullopt;
}

// An empty string stands both for no event and for an event without a known price.
std::string BasicTemplateGameManager::GetSaleSpecialEventPrice() const {
    const std::optional<std::string> id = SaleSpecialEventActive();
    return id ? ActiveSalePrice(*id).value_or("") : "";
}

// Searches running and idle sales alike. With a product "a" that sells "x_sale" in place of "x",
// FindSale("x") gives "a", and FindSaleSelling("x_sale") gives the same product from the other
// side.
std::optional<std::string> BasicTemplateGameManager::FindSale(std::string_view iap) const {
    for (const SaleCalendar::Product& product : sales->GetProducts()) {
        if (product->replaceIap == iap) return product->id;
    }
    return std::nullopt;
}

std::optional<BasicTemplateGameManager::SaleProduct> BasicTemplateGameManager::FindSaleSelling(
    std::string_view saleIap) const {
    for (const SaleCalendar::Product& product : sales->GetProducts()) {
        if (product->iap == saleIap) return SaleProduct{product->id, product->iap, product->replaceIap};
    }
    return std::nullopt;
}

// Looks beyond the active sales, so a purchase still counts after its sale has ended.
bool BasicTemplateGameManager::SaleNonConsumablePurchased(std::string_view id) const {
    const auto product = sales->FindProduct(id);
    return product && GetIapManager()->HasPurchasedNonConsumable(product->iap);
}

// Answers false without handing on any callback when the sale is not running or its product is not
// a non-consumable.
bool BasicTemplateGameManager::PurchaseSaleNonConsumable(std::string_view id, Action finishedAction,
                                                         RetryAction retryAvailableAction, Action slowPurchaseAction) {
    const auto product = sales->FindActiveProduct(id);
    if (!product || !GetIapManager()->IsNonConsumable(product->iap)) return false;
    return GetIapManager()->PurchaseNonConsumable(product->iap, std::move(finishedAction), retryAvailableAction,
                                                  slowPurchaseAction);
}

// Answers the iap being bought, which the caller knows only by its sale id, or none if no purchase
// has begun.
std::optional<std::string> BasicTemplateGameManager::PurchaseSaleConsumable(std::string_view id, Action finishedAction,
                                                                            RetryAction retryAvailableAction,
                                                                            Action slowPurchaseAction) {
    const auto product = sales->FindActiveProduct(id);
    if (!product) return std::nullopt;
    const bool begun = GetIapManager()->PurchaseConsumable(product->iap, std::move(finishedAction),
                                                           retryAvailableAction, slowPurchaseAction);
    return begun ? std::optional(product->iap) : std::nullopt;
}

}  // namespace Template
