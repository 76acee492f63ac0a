#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace Template {

/// The products that a game sells.
class RuntimeIapConfiguration : public Engine::Asset {
public:
    struct Iap {
        enum class IapType { Consumable, NonConsumable, NoAds, Skip, Manager, DoubleMoney };
        friend DESCRIBE_ENUM(IapType, Consumable, NonConsumable, NoAds, Skip, Manager, DoubleMoney)

        static void Describe(Base::TypeBuilder<Iap>& type);

        std::string suffix;
        IapType type = IapType::Consumable;
    };

    static constexpr std::string_view RuntimeIapConfigurationName = "configuration/runtimeiapconfiguration";

    static void Describe(Base::TypeBuilder<RuntimeIapConfiguration>& type);
    /// None when the content lacks it.
    static Engine::Handle<RuntimeIapConfiguration> GetInstance();

    /// What every product id starts with: the prefix, or the application's identifier when there is none.
    std::string GetIapIdentifier() const;
    /// The store's full product id.
    std::string GetIapIdentifier(const Iap& iap) const { return GetIapIdentifier() + "." + iap.suffix; }

    std::string iapPrefix;
    std::vector<Iap> iapList;
    bool noAdsOnPurchase = false;
    bool noInterstitialsOnPurchase = false;
    bool noBannersOnPurchase = false;
};

}  // namespace Template
