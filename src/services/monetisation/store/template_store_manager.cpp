/*
 * Sells products for a saved currency and tracks which are purchased and selected. Products hold
 * only their description; their flags live in the save game under keys built from their ids, and
 * their class settings come from the owning store. The store builds its product list on first use,
 * then derives a map by class and a count of unpurchased products from it, and caches all three.
 * Purchase and SetSelected write through to the save game, and selecting calls back into the store
 * to keep single-selection classes consistent.
 */
#include "services/monetisation/store/template_store_manager.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/payment.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "services/telemetry/analytics/template_analytics_manager.h"

namespace Template {
namespace {

using ProductClass = TemplateStoreManager::ProductClass;
using SelectMode = TemplateStoreManager::SelectMode;

/// What the debug button adds: a round sum to test purchases with.
constexpr int DebugCurrencyAward = 10000;

// A class left out here would get no list in the product map, no default selection and no place in
// the combined button. The order also settles ties between equal costs.
constexpr std::array<ProductClass, 4> ProductClasses{ProductClass::Basic, ProductClass::Premium, ProductClass::Special,
                                                     ProductClass::Environment};

// Needs an initialiser that is a SceneInitialiser with a save game manager, as neither step is
// checked.
Quorbit::SaveGameManager& GetSaveGame(const Quorbit::BaseManager& manager) {
    return *manager.GetInitialiser().Cast<Quorbit::SceneInitialiser>()->GetSaveGameManager();
}

}  // namespace

// Products

TemplateStoreManagerProduct::TemplateStoreManagerProduct(Engine::Handle<TemplateStoreManager> owner,
                                                         std::string productId, std::string productName,
                                                         Engine::Handle<Engine::Sprite> productIcon,
                                                         Engine::Handle<Engine::Sprite> productPreviewIcon,
                                                         ProductClass productClass, bool prePurchased, int purchaseCost)
    : Manager(owner),
      Id(std::move(productId)),
      Name(std::move(productName)),
      Icon(productIcon),
      PreviewIcon(productPreviewIcon),
      Class(productClass),
      IndividualCost(purchaseCost) {
    // Runs after the members are set, because SetPurchased needs the owner and the id. Passing
    // false does not clear a purchase saved earlier.
    if (prePurchased) SetPurchased(true);
}

TemplateStoreManager& TemplateStoreManagerProduct::GetManager() const {
    return *Manager;
}

// A positive class cost overrides the product's own: with a class cost of 500 and an own cost of
// 200 the answer is 500, and with a class cost of 0 it is 200.
int TemplateStoreManagerProduct::GetCost() const {
    const int classCost = GetManager().GetProductClassCost(Class);
    return classCost > 0 ? classCost : IndividualCost;
}

bool TemplateStoreManagerProduct::GetSelectable() const {
    return GetManager().GetProductClassSelectMode(Class) != SelectMode::None;
}

// In a class that allows no selection the answer is false, whatever the save game holds.
bool TemplateStoreManagerProduct::GetSelected() const {
    return GetSelectable() && GetSaveGame(GetManager()).GetBoolean(TemplateStoreManager::SelectedKeyPrefix + Id);
}

void TemplateStoreManagerProduct::SetSelected(bool selected) {
    auto& saveGame = GetSaveGame(GetManager());
    if (!selected) {
        saveGame.SetBoolean(TemplateStoreManager::SelectedKeyPrefix + Id, false);
    } else if (GetSelectable()) {
        saveGame.SetBoolean(TemplateStoreManager::SelectedKeyPrefix + Id, true);
        // The store deselects the others by calling SetSelected(false) on them. Those calls take
        // the first branch, which does not notify the store, so the recursion ends there.
        GetManager().OnProductSelected(*this);
    }
    saveGame.Save();
}

bool TemplateStoreManagerProduct::GetPurchased() const {
    return GetSaveGame(GetManager()).GetBoolean(TemplateStoreManager::PurchasedKeyPrefix + Id);
}

void TemplateStoreManagerProduct::SetPurchased(bool purchased) {
    // Purchases go one way only; false is rejected before anything is written.
    if (!purchased) throw Base::InvalidOperationError("Cannot unpurchase products");
    auto& saveGame = GetSaveGame(GetManager());
    saveGame.SetBoolean(TemplateStoreManager::PurchasedKeyPrefix + Id, true);
    saveGame.Save();
}

bool TemplateStoreManagerProduct::GetAvailable() const {
    return GetManager().IsProductClassAvailable(Class);
}

bool TemplateStoreManagerProduct::GetAffordable() const {
    return Base::CanPay(GetManager().GetCurrency(), GetCost());
}

void TemplateStoreManagerProduct::Purchase() {
    // The three checks come before any change, so a refused purchase leaves balance and flags
    // untouched.
    if (GetPurchased()) throw Base::InvalidOperationError("Already purchased");
    if (!GetAvailable()) throw Base::InvalidOperationError("Product is not available");
    if (!GetAffordable()) throw Base::InvalidOperationError("Cannot afford product");
    TemplateStoreManager& store = GetManager();
    store.ClearRemainingCache();
    store.SetCurrency(Base::SaturatingSubtract(store.GetCurrency(), GetCost()));
    SetPurchased(true);
    // Reported last, so that the logged balance is the one after payment. A scene without the
    // analytics manager still completes the purchase.
    if (const auto analytics = store.GetInitialiser()->GetManager<TemplateAnalyticsManager>())
        analytics->LogPurchase(Id, Class, store.GetCurrency(), store.GetProductsRemainingMap());
}

// The store

void TemplateStoreManager::Describe(Base::TypeBuilder<TemplateStoreManager>& type) {
    type.Extends<Quorbit::Manager>();
}

void TemplateStoreManager::OnInitialise() {
    Manager::OnInitialise();
    DebugManager = GetInitialiser()->AcquireManager<Quorbit::DebugManager>();
}

void TemplateStoreManager::OnShutdown() {
    // Released before the base shuts down, the reverse of the order in OnInitialise.
    DebugManager = {};
    Manager::OnShutdown();
}

int TemplateStoreManager::GetCurrency() const {
    // The default is worked out on each call, even when a balance is stored.
    return GetSaveGame(*this).GetInt(CurrencyKey, GetDefaultCurrency());
}

void TemplateStoreManager::SetCurrency(int value) {
    const int current = GetCurrency();
    // An unchanged balance causes neither a save nor a notification.
    if (value == current) return;
    auto& saveGame = GetSaveGame(*this);
    saveGame.SetInt(CurrencyKey, value);
    saveGame.Save();
    // Sent after the new value is stored, so a listener that calls GetCurrency reads the new
    // balance.
    Trigger(CurrencyChangeNotification(this, current, value));
}

void TemplateStoreManager::AwardCurrency(int amount) {
    // The sum is limited to the range of int instead of wrapping round.
    SetCurrency(Base::SaturatingAdd(GetCurrency(), amount));
}

// The argument is ignored: each call adds the same fixed sum.
void TemplateStoreManager::SetDebugAddCurrency(int) {
    AwardCurrency(DebugCurrencyAward);
}

const std::optional<TemplateStoreManager::ProductList>& TemplateStoreManager::GetProductList() {
    if (cachedProductList) return cachedProductList;
    const std::optional<ProductList> products = Activate();
    // The cache stays empty here, so the next call asks Activate again.
    if (!products) return cachedProductList;
    ProductList available;
    for (const auto& product : *products) {
        // Drops null entries as well, which is why later loops use the products without checking
        // them.
        if (product && IsProductClassAvailable(product->Class)) available.push_back(product);
    }
    // Must be set before the loop below: EnsureSelection comes back here through ProductsOf and
    // GetProductMap, and with an empty cache it would call Activate again without end.
    cachedProductList = available;
    for (const ProductClass productClass : ProductClasses) {
        // Only single-selection classes with a shared price get a default selection; classes
        // priced per product are left alone.
        if (IsProductClassAvailable(productClass) && GetProductClassCost(productClass) != IndividualCost &&
            GetProductClassSelectMode(productClass) == SelectMode::Single)
            EnsureSelection(productClass);
    }
    return cachedProductList;
}

bool TemplateStoreManager::GetAvailable() {
    const auto& products = GetProductList();
    return products && !products->empty();
}

const Base::OrderedMap<ProductClass, TemplateStoreManager::ProductList>& TemplateStoreManager::GetProductMap() {
    if (!cachedProductMap) {
        Base::OrderedMap<ProductClass, ProductList> map;
        const auto& products = GetProductList();
        for (const ProductClass productClass : ProductClasses) {
            // Every class gets a list, even an empty one, so that the lookup in ProductsOf finds
            // its key.
            ProductList& list = map.Add(productClass, {});
            if (!products) continue;
            for (const auto& product : *products) {
                if (product->Class == productClass) list.push_back(product);
            }
        }
        // GetProductList may already have cached a map while ensuring selections. This one holds
        // the same products and replaces it.
        cachedProductMap = std::move(map);
    }
    return *cachedProductMap;
}

const Base::OrderedMap<ProductClass, int>& TemplateStoreManager::GetProductsRemainingMap() {
    if (!cachedProductsRemainingMap) {
        Base::OrderedMap<ProductClass, int> map;
        for (const auto& [productClass, products] : GetProductMap()) {
            // A class without products has no entry, while one that is sold out has 0. Three
            // products with one purchased give 2.
            if (products.empty()) continue;
            map.Add(productClass, static_cast<int>(std::count_if(products.begin(), products.end(),
                                                                 [](const auto& p) { return !p->GetPurchased(); })));
        }
        cachedProductsRemainingMap = std::move(map);
    }
    return *cachedProductsRemainingMap;
}

// Returns a copy, so callers can go on looping over it even if the cached map is replaced
// meanwhile.
TemplateStoreManager::ProductList TemplateStoreManager::ProductsOf(ProductClass productClass) {
    return GetProductMap().At(productClass);
}

bool TemplateStoreManager::HasProductsOfClass(ProductClass productClass) {
    return !ProductsOf(productClass).empty();
}

bool TemplateStoreManager::ProductClassHasIndividualCost(ProductClass productClass) const {
    return GetProductClassCost(productClass) == IndividualCost;
}

bool TemplateStoreManager::ShowProductClass(ProductClass productClass) {
    return HasProductsOfClass(productClass) && !UseCombinedButtonForProductClass(productClass);
}

bool TemplateStoreManager::GetShowCombined() {
    return std::any_of(ProductClasses.begin(), ProductClasses.end(), [this](ProductClass productClass) {
        return HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass);
    });
}

void TemplateStoreManager::ForEachCombined(const std::function<void(ProductClass)>& action) {
    for (const ProductClass productClass : ProductClasses) {
        if (HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass)) action(productClass);
    }
}

// Picks the dearest combined class that the player can afford, or else the dearest of all. With
// costs of 500, 1000 and 2000, a balance of 1200 gives the 1000 class, and a balance of 300 gives
// the 2000 class as a goal.
ProductClass TemplateStoreManager::GetCombinedProductClass() {
    const int currency = GetCurrency();
    std::optional<ProductClass> dearest;
    std::optional<ProductClass> dearestAffordable;
    int dearestCost = 0;
    int dearestAffordableCost = 0;
    ForEachCombined([&](ProductClass productClass) {
        const int cost = GetProductClassCost(productClass);
        // Classes without a positive cost take no part; if that leaves none, the method throws at
        // the end.
        if (cost <= 0) return;
        // The strict comparison keeps the earlier class when costs are equal.
        if (!dearest || cost > dearestCost) {
            dearest = productClass;
            dearestCost = cost;
        }
        if (cost <= currency && (!dearestAffordable || cost > dearestAffordableCost)) {
            dearestAffordable = productClass;
            dearestAffordableCost = cost;
        }
    });
    if (dearestAffordable) return *dearestAffordable;
    if (dearest) return *dearest;
    throw Base::InvalidOperationError("No combined product class has a cost");
}

int TemplateStoreManager::GetAffordableProductCount(ProductClass productClass) {
    const int currency = GetCurrency();
    const int classCost = GetProductClassCost(productClass);
    if (classCost > 0) {
        const int* remaining = GetProductsRemainingMap().Find(productClass);
        // Limited by stock as well as money: 1200 at a cost of 500 pays for two, but with one
        // product left the answer is 1.
        return std::min(currency / classCost, remaining ? *remaining : 0);
    }
    const ProductList products = ProductsOf(productClass);
    // Each price is compared with the whole balance, not with what earlier products would leave. A
    // balance of 500 counts both a 300 and a 400 product.
    return static_cast<int>(std::count_if(products.begin(), products.end(), [currency](const auto& product) {
        return !product->GetPurchased() && currency >= product->IndividualCost;
    }));
}

bool TemplateStoreManager::IsProductClassAffordable(ProductClass productClass) const {
    return Base::CanPay(GetCurrency(), GetProductClassCost(productClass));
}

void TemplateStoreManager::OnProductSelected(const Product& product) {
    if (GetProductClassSelectMode(product.Class) != SelectMode::Single) return;
    for (const auto& other : ProductsOf(product.Class)) {
        // Products are told apart by address, so the one passed in must be the object in the list.
        // Skipping those not selected avoids needless saves.
        if (other.get() != &product && other->GetSelected()) other->SetSelected(false);
    }
}

void TemplateStoreManager::EnsureSelection(ProductClass productClass) {
    const ProductList products = ProductsOf(productClass);
    if (std::any_of(products.begin(), products.end(), [](const auto& product) { return product->GetSelected(); }))
        return;
    const auto purchased =
        std::find_if(products.begin(), products.end(), [](const auto& product) { return product->GetPurchased(); });
    // Takes the first purchased product in list order. With none purchased, the class stays
    // without a selection.
    if (purchased != products.end()) (*purchased)->SetSelected(true);
}

TemplateStoreManager::ProductPointer TemplateStoreManager::GetSelectedProduct(ProductClass productClass) {
    const SelectMode mode = GetProductClassSelectMode(productClass);
    // Asking about a class of another mode is a caller's error and throws, whereas null means that
    // nothing is selected yet.
    if (mode != SelectMode::Single)
        throw Base::ArgumentError("Product class: {}: mode: {}: does not have a single selected product",
                                  Base::NameOf(productClass), Base::NameOf(mode));
    for (const auto& product : ProductsOf(productClass)) {
        if (product->GetSelected()) return product;
    }
    return nullptr;
}

TemplateStoreManager::ProductList TemplateStoreManager::GetSelectedProducts(ProductClass productClass) {
    // Single-selection classes are accepted here too; only a class that allows no selection
    // throws.
    if (GetProductClassSelectMode(productClass) == SelectMode::None)
        throw Base::ArgumentError("Product class: {}: mode: None: cannot have selected items",
                                  Base::NameOf(productClass));
    ProductList selected;
    for (const auto& product : ProductsOf(productClass)) {
        if (product->GetSelected()) selected.push_back(product);
    }
    return selected;
}

}  // namespace Template
