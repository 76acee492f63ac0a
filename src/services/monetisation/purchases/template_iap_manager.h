#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/managers/manager.h"

namespace Template {

namespace Iap {

/// How a store-backed manager reports to whoever listens. Nothing implements it here.
class IIapListener {
public:
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };

    virtual ~IIapListener() = default;

    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure() = 0;
    /// Whether the purchase may be confirmed.
    virtual bool OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnRestorePurchasesComplete(bool result) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, PurchaseFailureReason reason) = 0;
    virtual void OnSlowPurchase(const std::string& productId) = 0;
};

/// An event that a store would raise: subscribing to it keeps nothing.
template <class... Args>
class IgnoredEvent {
public:
    template <class... Subscription>
    void Add(Subscription&&...) {}
    template <class... Subscription>
    void Remove(Subscription&&...) {}
    template <class Function>
    Base::Connection Connect(Function&&) {
        return {};
    }
};

}  // namespace Iap

/// Stands where a store would be. It says that it is unavailable, and completes any purchase for free after a second:
/// the product's event comes first, then the completion. The other callbacks never run, and nothing sets the
/// ownership flags.
class TemplateIapManager : public Quorbit::Manager {
public:
    using Action = std::function<void()>;
    using FailureAction = std::function<void(const std::string& error)>;
    /// Is given the action that tries again.
    using RetryAction = std::function<void(Action retry)>;

    static constexpr bool Functional = false;

    // The store and its catalogue

    bool IsInitialised() const { return false; }
    bool IsUnavailable() const { return true; }
    bool IsDelayed() const { return false; }
    bool IsPopulated() const { return false; }
    void Populate() {}
    bool HasPurchases() const { return false; }
    double GetTotalPurchases() const { return 0; }
    std::vector<std::string> GetProductIdList() const { return {}; }

    const std::string& GetNoAdsIap() const { return noAdsIap; }
    const std::string& GetDoubleMoneyIap() const { return doubleMoneyIap; }
    const std::string& GetContinueSkipIap() const { return continueSkipIap; }
    const std::string& GetManagerIap() const { return managerIap; }
    /// The store sells none of these.
    bool GetNoAdsSupported() const { return false; }
    bool GetDoubleMoneySupported() const { return false; }
    bool GetContinueSkipSupported() const { return false; }
    bool GetManagerSupported() const { return false; }

    std::string GetNoAdsPrice() const { return {}; }
    std::string GetDoubleMoneyPrice() const { return {}; }
    std::string GetContinueSkipPrice() const { return {}; }
    std::string GetManagerPrice() const { return {}; }
    std::string GetLocalisedPrice(const std::string&) const { return {}; }
    std::string GetProductCost(const std::string&) const { return "$0.99"; }

    /// No experiment is ever running: these answer false with an empty experiment and time.
    bool GetExperimentActive() const { return false; }
    bool HasActiveExperiment(std::string& experiment, double& endTime) const;
    bool GetExperiment(const std::string& iap, std::string& experiment, double& endTime) const;
    bool GetNoAdsExperiment(std::string& experiment, double& endTime) const;
    bool GetManagerExperiment(std::string& experiment, double& endTime) const;
    bool GetDoubleMoneyExperiment(std::string& experiment, double& endTime) const;

    /// Whether the configuration lists it as anything but a consumable.
    bool IsNonConsumable(const std::string& iap) const;
    /// Answers for consumables too.
    bool HasPurchasedNonConsumable(const std::string& id) const;

    // A simulated purchase sets none of these.
    bool GetNoAdsPurchased() const { return noAdsPurchased; }
    void SetNoAdsPurchased(bool value) { noAdsPurchased = value; }
    bool GetDoubleMoneyPurchased() const { return doubleMoneyPurchased; }
    void SetDoubleMoneyPurchased(bool value) { doubleMoneyPurchased = value; }
    bool GetContinueSkipPurchased() const { return continueSkipPurchased; }
    void SetContinueSkipPurchased(bool value) { continueSkipPurchased = value; }
    bool GetManagerPurchased() const { return managerPurchased; }
    void SetManagerPurchased(bool value) { managerPurchased = value; }
    bool GetNoInterstitialsMode() const { return noInterstitialsMode; }
    void SetNoInterstitialsMode(bool value) { noInterstitialsMode = value; }
    bool GetNoBannersMode() const { return noBannersMode; }
    void SetNoBannersMode(bool value) { noBannersMode = value; }

    // Purchases. Each starts and answers true.

    bool PurchaseNoAds(Action completionAction, const FailureAction& = {}, const RetryAction& = {},
                       const Action& = {}) {
        return Purchase(noAdsIap, std::move(completionAction));
    }
    /// Buys the empty id: the game has no double-money product.
    bool PurchaseDoubleMoney(Action completionAction, const FailureAction& = {}, const RetryAction& = {},
                             const Action& = {}) {
        return Purchase(doubleMoneyIap, std::move(completionAction));
    }
    bool PurchaseContinueSkip(Action completionAction, const FailureAction& = {}, const RetryAction& = {},
                              const Action& = {}) {
        return Purchase(continueSkipIap, std::move(completionAction));
    }
    bool PurchaseManager(Action completionAction, const FailureAction& = {}, const RetryAction& = {},
                         const Action& = {}) {
        return Purchase(managerIap, std::move(completionAction));
    }
    bool PurchaseNonConsumable(const std::string& iap, Action completionAction, const RetryAction& = {},
                               const Action& = {}) {
        return Purchase(iap, std::move(completionAction));
    }
    bool PurchaseConsumable(const std::string& id, Action finishedAction, const RetryAction& = {}, const Action& = {}) {
        return Purchase(id, std::move(finishedAction));
    }
    bool PurchaseProductAndConfirm(const std::string& id, Action completionAction, const FailureAction&,
                                   const Action& = {}) {
        return Purchase(id, std::move(completionAction));
    }
    bool PurchaseProductAndConfirm(const std::string& iap, Action completionAction, const RetryAction& = {},
                                   const Action& = {}) {
        return Purchase(iap, std::move(completionAction));
    }

    /// Starts nothing.
    bool PurchaseProduct(const std::string&, const Action&, const FailureAction&) { return false; }
    /// Does not start, and never calls back.
    bool RestorePurchases(const std::function<void(bool)>&) { return false; }
    void AddIapAlias(const std::string&, const std::string&) {}
    /// Nothing is left to confirm with the store.
    void ConfirmPurchase(const std::string&) {}
    void RegisterListener(Iap::IIapListener&) {}
    void UnregisterListener(Iap::IIapListener&) {}

    /// With the store's products.
    Iap::IgnoredEvent<const std::vector<std::string>&> OnIapInitialised;
    Iap::IgnoredEvent<> OnInitialised;
    Iap::IgnoredEvent<> OnInitialisationFailed;
    Iap::IgnoredEvent<> OnInitialisationDelayed;

    Base::Event<const std::string&> OnConsumablePurchased;
    Base::Event<const std::string&> OnNonConsumablePurchased;
    /// Never raised here.
    Base::Event<> OnNoAdsPurchased;
    /// The product whose experiment has changed.
    Base::Event<const std::string&> ExperimentHasChanged;

protected:
    void OnInitialise() override;

private:
    bool Purchase(const std::string& id, Action completionAction);
    Engine::Routine SimulatePurchase(std::string id, Action completionAction);

    std::string noAdsIap;
    std::string doubleMoneyIap;
    std::string continueSkipIap;
    std::string managerIap;
    bool noAdsPurchased = false;
    bool doubleMoneyPurchased = false;
    bool continueSkipPurchased = false;
    bool managerPurchased = false;
    bool noInterstitialsMode = false;
    bool noBannersMode = false;
};

}  // namespace Template
