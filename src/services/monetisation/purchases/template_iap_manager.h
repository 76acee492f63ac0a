#pragma once

#include <functional>
#include <string>

#include "framework/runtime/managers/manager.h"

namespace Template {

/// Stands where a store would be. It says that it is unavailable, and completes any purchase for free after a second:
/// the product's event comes first, then the completion. The other callbacks never run.
class TemplateIapManager : public Quorbit::Manager {
public:
    using Action = std::function<void()>;
    using FailureAction = std::function<void(const std::string& error)>;
    /// Is given the action that tries again.
    using RetryAction = std::function<void(Action retry)>;

    bool IsInitialised() const { return false; }
    /// Whether the store sells the manager and the removal of adverts. It sells neither.
    bool GetManagerSupported() const { return false; }
    bool GetNoAdsSupported() const { return false; }
    std::string GetProductCost([[maybe_unused]] const std::string& id) const { return "$0.99"; }
    void AddIapAlias([[maybe_unused]] const std::string& iap, [[maybe_unused]] const std::string& aliasIap) {}

    /// Whether the configuration lists it as anything but a consumable.
    bool IsNonConsumable(const std::string& iap) const;
    /// Answers for consumables too.
    bool HasPurchasedNonConsumable(const std::string& id) const;

    // A simulated purchase sets none of these.
    bool GetNoAdsPurchased() const { return noAdsPurchased; }
    void SetNoAdsPurchased(bool value) { noAdsPurchased = value; }
    bool GetNoInterstitialsMode() const { return noInterstitialsMode; }
    void SetNoInterstitialsMode(bool value) { noInterstitialsMode = value; }
    bool GetNoBannersMode() const { return noBannersMode; }
    void SetNoBannersMode(bool value) { noBannersMode = value; }

    bool PurchaseNoAds(Action completionAction, const FailureAction& = {}, const RetryAction& = {},
                       const Action& = {}) {
        return Purchase(noAdsIap, std::move(completionAction));
    }
    bool PurchaseNonConsumable(const std::string& iap, Action completionAction, const RetryAction& = {},
                               const Action& = {}) {
        return Purchase(iap, std::move(completionAction));
    }
    bool PurchaseConsumable(const std::string& id, Action finishedAction, const RetryAction& = {}, const Action& = {}) {
        return Purchase(id, std::move(finishedAction));
    }

    Base::Event<const std::string&> OnConsumablePurchased;
    Base::Event<const std::string&> OnNonConsumablePurchased;
    Base::Event<> OnNoAdsPurchased;
    /// The product whose experiment has changed.
    Base::Event<const std::string&> ExperimentHasChanged;

protected:
    void OnInitialise() override;

private:
    bool Purchase(const std::string& id, Action completionAction);
    Engine::Routine SimulatePurchase(std::string id, Action completionAction);

    std::string noAdsIap;
    bool noAdsPurchased = false;
    bool noInterstitialsMode = false;
    bool noBannersMode = false;
};

}  // namespace Template
