/*
 * Describes a game's product list to the type builder, loads it from the resources and supplies
 * the common start of the store ids.
 */
#include "framework/data/configuration/runtime_iap_configuration.h"

#include "engine/core/machine/application.h"
#include "engine/core/resources.h"

namespace Template {

void RuntimeIapConfiguration::Iap::Describe(Base::TypeBuilder<Iap>& type) {
    using Self = Iap;
    // The builder parameter hides the member also named type; &Self::type still means the member.
    type.Field("suffix", &Self::suffix).Field("type", &Self::type);
}

void RuntimeIapConfiguration::Describe(Base::TypeBuilder<RuntimeIapConfiguration>& type) {
    using Self = RuntimeIapConfiguration;
    type.Extends<Engine::Asset>()
        .Field("iapPrefix", &Self::iapPrefix)
        .Field("iapList", &Self::iapList)
        .Field("noAdsOnPurchase", &Self::noAdsOnPurchase)
        .Field("noInterstitialsOnPurchase", &Self::noInterstitialsOnPurchase)
        .Field("noBannersOnPurchase", &Self::noBannersOnPurchase);
}

Engine::Handle<RuntimeIapConfiguration> RuntimeIapConfiguration::GetInstance() {
    return Engine::GetResources().Load<RuntimeIapConfiguration>(RuntimeIapConfigurationName);
}

std::string RuntimeIapConfiguration::GetIapIdentifier() const {
    // Returned without a closing dot, since the overload that takes an Iap adds it: studio.game
    // and coins give studio.game.coins. A prefix that ends in a dot would give two.
    return iapPrefix.empty() ? Engine::Service<Engine::Application>().GetIdentifier() : iapPrefix;
}

}  // namespace Template
