#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "framework/runtime/fwd.h"
#include "template/economy/balance_rows.h"
#include "template/economy/iap_enums.h"
#include "template/economy/rows.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's purchases: the named products, offers, non-consumables and the special-event sale, what the
/// player owns, the prices, and the store panel's dialogs. What is bought is kept by the store; the IAP and
/// non-consumable rows are read from the balance sheet. The manager derives from it.
class IdlePurchases {
public:
    /// Sale ids.
    static constexpr const char* NoAdsSale = "sale_noads";
    static constexpr const char* ManagerSale = "sale_manager";
    static constexpr const char* DoubleMoneySale = "sale_double";
    static constexpr const char* CustomisationSale = "sale_custom";

    /// A failed purchase shows the store's dialog, and its button runs `failureAction`.
    void PurchaseManager(std::function<void()> completionAction, std::function<void()> failureAction);
    void PurchaseNoAdverts(std::function<void()> completionAction, std::function<void()> failureAction);
    void PurchaseDoubleMoney(std::function<void()> completionAction, std::function<void()> failureAction);
    /// The game sells no customisation: neither action runs.
    void PurchaseCustomise(std::function<void()> completionAction, std::function<void()> failureAction);
    /// A purchase that the store refuses to start runs nothing. The reward comes through the store's events.
    void PurchaseSpecialOffer(Engine::Handle<MetaDataStorageIdleSpecialOffer> offer,
                              std::function<void()> finishedAction,
                              std::function<void(std::function<void()> retry)> retryAction);
    void PurchaseNonConsumable(Engine::Handle<MetaDataStorageIdleNonConsumable> nonConsumable,
                               std::function<void()> finishedAction,
                               std::function<void(std::function<void()> retry)> retryAction);
    bool PurchaseSaleSpecialEvent(bool fromDialog, std::function<void()> finishedAction,
                                  std::function<void(std::function<void()> retry)> retryAction);
    void RestorePurchases();

    virtual bool HasManager() const;
    bool HasDoubleMoney() const;
    virtual double GetMoneyMultiplier() const;
    bool IsManagerAvailable() const;
    int GetMaximumOfflineTime() const;
    int GetMaximumManagedOfflineTime() const;
    std::string GetManagerPrice() const;
    std::string GetNoAdvertsPrice() const;
    std::string GetDoubleMoneyPrice() const;
    std::string GetCustomiseAllPrice() const;
    /// Those that are not disabled.
    const Rows<MetaDataStorageIdleIap>& GetIapList() const;
    const Rows<MetaDataStorageIdleNonConsumable>& GetNonConsumableList() const;
    virtual bool CanShowNonConsumable(const MetaDataStorageIdleNonConsumable& row, DisplayArea displayArea) const;
    /// Offers on the HUD, from the next frame, those that are not yet owned.
    virtual void UpdateNonConsumables();

    // The store panel, which only a game that sells things loads. Without it these show nothing, and a dialog's
    // button or close action runs at once.
    void LoadIap(const Quorbit::AssetLoadHandle& parentHandle);
    virtual bool GetIapVisible() const;
    virtual void SetIapVisible(bool visible);
    void ShowIapStorePanel(IapPanelSection section);
    void ShowManagerIapError(std::function<void()> buttonAction);
    void ShowSpecialOfferIapError(std::function<void()> buttonAction);
    void ShowNonConsumableIapError(std::function<void()> buttonAction);
    void ShowSpecialEventIapError(std::function<void()> buttonAction);
    void ShowNoAdvertsIapError(std::function<void()> buttonAction);
    void ShowCustomiseIapError(std::function<void()> buttonAction);
    void ShowDoubleMoneyIapError(std::function<void()> buttonAction);
    /// The texts are localisation keys. The button does not close the dialog.
    void ShowIapError(const std::string& title, const std::string& body, const std::string& buttonText,
                      std::function<void()> buttonAction);
    void ShowIapRetry(std::function<void()> buttonAction, std::function<void()> closeAction);

    Base::Event<> ManagerHasBeenPurchased;
    Base::Event<> NoAdvertsHasBeenPurchased;
    Base::Event<> CustomiseHasBeenPurchased;
    Base::Event<> DoubleMoneyHasBeenPurchased;
    Base::Event<Engine::Handle<MetaDataStorageIdleSpecialOffer>> SpecialOfferExperimentHasChanged;
    Base::Event<> IapPanelHasClosed;

protected:
    IdlePurchases() = default;
    ~IdlePurchases() = default;

    /// Hears the store's experiments, for the offers that they change.
    void InitialiseIapExperiments();
    void OnIapExperimentChanged(const std::string& iap);
    /// Grants a bought product: a consumable's row, and the offer that sells it.
    void OnConsumablePurchased(const std::string& id);
    void OnNonConsumablePurchased(const std::string& id);

private:
    struct PurchaseInFlight;
    enum class NamedProduct { Manager, NoAdverts, DoubleMoney };

    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    void PurchaseNamedProduct(NamedProduct product, std::function<void()> completionAction,
                              std::function<void()> failureAction);
    Base::Event<>& GetNamedProductEvent(NamedProduct product);
    void ShowNamedProductIapError(NamedProduct product, std::function<void()> buttonAction);
    std::shared_ptr<PurchaseInFlight> StartPurchase(std::function<void()> showError);
    static std::function<void(std::function<void()>)> MakeRetryHandler(
        const std::shared_ptr<PurchaseInFlight>& purchase, std::function<void(std::function<void()>)> retryAction);
    void ShowFailedDialog(IapDialogText text, std::function<void()> buttonAction);

    static BalanceRows::Sheet SheetOf(const IdlePurchases& purchases);

    /// The sheet's IAP and non-consumable rows, fetched on first use.
    BalanceRows iapRows{SheetOf(*this)};
};

}  // namespace Template
