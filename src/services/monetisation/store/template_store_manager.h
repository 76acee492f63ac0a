// The soft-currency store and the game's store. The game does not start them: no initialiser acquires these
// managers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "framework/runtime/managers/manager.h"
#include "framework/runtime/notifications/notification.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quorbit {
class DebugManager;
}

namespace Template {

class TemplateStoreManager;

class TemplateStoreManagerProduct;

/// A store of cosmetic products bought with a currency of its own. A game's store supplies the products and the
/// settings of each class of them.
class TemplateStoreManager : public Quorbit::Manager {
public:
    using Product = TemplateStoreManagerProduct;
    using ProductPointer = std::shared_ptr<Product>;
    using ProductList = std::vector<ProductPointer>;
    enum class ProductClass { Basic, Premium, Special, Environment };
    friend DESCRIBE_ENUM(ProductClass, Basic, Premium, Special, Environment)
    enum class SelectMode { None, Single, Multiple };
    friend DESCRIBE_ENUM(SelectMode, None, Single, Multiple)
    enum class PageMode { Nine, Four };
    friend DESCRIBE_ENUM(PageMode, Nine, Four)

    /// A class cost of this means that each of its products has a cost of its own.
    static constexpr int IndividualCost = 0;
    static constexpr const char* Key = "StoreManager";
    static constexpr const char* CurrencyKey = "StoreManager_Currency";
    static constexpr const char* PurchasedKeyPrefix = "StoreManager_Purchased_";
    static constexpr const char* SelectedKeyPrefix = "StoreManager_Selected_";

    /// Posted on the event bus whenever the balance changes.
    class CurrencyChangeNotification : public Quorbit::BaseNotification {
    public:
        CurrencyChangeNotification(Engine::Handle<TemplateStoreManager> ownerManager, int fromCurrency, int toCurrency)
            : Manager(ownerManager), From(fromCurrency), To(toCurrency) {}

        Engine::Handle<TemplateStoreManager> Manager;
        int From;
        int To;
    };

    static void Describe(Base::TypeBuilder<TemplateStoreManager>& type);

    // What a game's store supplies.

    /// IndividualCost when each product has its own.
    virtual int GetProductClassCost(ProductClass productClass) const = 0;
    virtual std::string GetProductClassTitle(ProductClass productClass) const = 0;
    virtual std::string GetProductClassSubtitle(ProductClass productClass) const = 0;
    virtual std::string GetCombinedMenuSubtitle() const = 0;
    virtual std::string GetProductClassMenuSubtitle(ProductClass productClass) const = 0;
    virtual bool IsProductClassAvailable(ProductClass productClass) const = 0;
    virtual bool UseCombinedButtonForProductClass(ProductClass productClass) const = 0;
    virtual SelectMode GetProductClassSelectMode(ProductClass productClass) const = 0;
    virtual PageMode GetProductClassPageMode(ProductClass productClass) const = 0;
    virtual Engine::Handle<Engine::GameObject> GetPurchaseEffectObject(ProductClass productClass) const = 0;
    virtual bool ShowPurchaseEffect(ProductClass productClass) const = 0;
    virtual int GetDefaultCurrency() const = 0;
    virtual int GetRewardCurrency() const = 0;
    /// The products, or none when the store sells nothing.
    virtual std::optional<ProductList> Activate() = 0;

    // The balance

    int GetCurrency() const;
    /// Saves at once and announces the change; an equal value does nothing.
    void SetCurrency(int value);
    void AwardCurrency(int amount);
    /// Adds 10000, whatever the value.
    void SetDebugAddCurrency(int);

    // The catalogue. The list is built on first use and kept.

    /// None when the store sells nothing; otherwise the products of the classes on offer.
    const std::optional<ProductList>& GetProductList();
    bool GetAvailable();
    /// Every class, in order, with its products.
    const Base::OrderedMap<ProductClass, ProductList>& GetProductMap();
    /// For each class that has products, how many are not bought yet.
    const Base::OrderedMap<ProductClass, int>& GetProductsRemainingMap();
    bool HasProductsOfClass(ProductClass productClass);
    bool ProductClassHasIndividualCost(ProductClass productClass) const;
    bool ShowProductClass(ProductClass productClass);
    bool GetShowCombined();
    void ForEachCombined(const std::function<void(ProductClass)>& action);
    /// The dearest combined class that the balance covers, or else the dearest. Throws InvalidOperationError when
    /// no combined class has a cost.
    ProductClass GetCombinedProductClass();
    int GetAffordableProductCount(ProductClass productClass);
    bool IsProductClassAffordable(ProductClass productClass) const;

    // Selection

    /// For a single-selection class; throws ArgumentError for any other.
    ProductPointer GetSelectedProduct(ProductClass productClass);
    /// Throws ArgumentError for a class whose products cannot be selected.
    ProductList GetSelectedProducts(ProductClass productClass);

protected:
    TemplateStoreManager() = default;

    void OnInitialise() override;
    void OnShutdown() override;

    Engine::Handle<Quorbit::DebugManager> DebugManager;

private:
    friend class TemplateStoreManagerProduct;

    void OnProductSelected(const Product& product);
    void EnsureSelection(ProductClass productClass);
    void ClearRemainingCache() { cachedProductsRemainingMap.reset(); }
    /// The products of the class, in list order.
    ProductList ProductsOf(ProductClass productClass);

    std::optional<ProductList> cachedProductList;
    std::optional<Base::OrderedMap<ProductClass, ProductList>> cachedProductMap;
    std::optional<Base::OrderedMap<ProductClass, int>> cachedProductsRemainingMap;
};

/// Something the store sells. Its ownership and selection live in the save, keyed by its id.
class TemplateStoreManagerProduct {
public:
    using ProductClass = TemplateStoreManager::ProductClass;

    /// A pre-purchased product is saved as bought at once.
    TemplateStoreManagerProduct(Engine::Handle<TemplateStoreManager> owner, std::string productId,
                                std::string productName, Engine::Handle<Engine::Sprite> productIcon,
                                Engine::Handle<Engine::Sprite> productPreviewIcon, ProductClass productClass,
                                bool prePurchased, int purchaseCost);

    bool GetSelectable() const;
    bool GetSelected() const;
    /// Selecting one of a single-selection class deselects the others.
    void SetSelected(bool selected);

    bool GetPurchased() const;
    /// Throws InvalidOperationError for false: a purchase cannot be undone.
    void SetPurchased(bool purchased);
    /// Whether its class is offered.
    bool GetAvailable() const;
    bool GetAffordable() const;
    /// Throws InvalidOperationError when it is bought already, not offered or too dear; nothing changes then.
    void Purchase();

    Engine::Handle<TemplateStoreManager> Manager;
    std::string Id;
    std::string Name;
    Engine::Handle<Engine::Sprite> Icon;
    Engine::Handle<Engine::Sprite> PreviewIcon;
    ProductClass Class;
    /// What it costs when its class has no shared cost.
    int IndividualCost;

private:
    TemplateStoreManager& GetManager() const;
    /// Its class's shared cost, or else its own.
    int GetCost() const;
};

/// Announced by nothing.
class NotificationStoreChange : public Quorbit::BaseNotification {};

}  // namespace Template
