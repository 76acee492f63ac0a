/*
 * Adds the purchase buttons, the stores with their asset, and the publisher's components to the
 * type registry, each under its class name without the namespace.
 */
#include "services/monetisation/register_types.h"

#include "base/type_registry.h"
#include "services/monetisation/purchases/iap_button.h"

// The store and the publisher's hooks
#include "services/monetisation/publisher/publisher_hooks.h"
#include "services/monetisation/store/game_store_manager.h"

namespace Quorbit {

void RegisterMonetisationTypes(Base::TypeRegistry& types) {
    // IapButton is not added in its own right: it appears only as the base that these two extend
    // in their Describe methods.
    types.Add<Template::Iap::NoAdsPurchaseButton>("NoAdsPurchaseButton")
        .Add<Template::Iap::RestorePurchasesButton>("RestorePurchasesButton");

    // The store and the publisher's hooks
    types.Add<Template::TemplateStoreManager>("TemplateStoreManager")
        .Add<Game::GameStoreManager>("GameStoreManager")
        .Add<Game::GameStoreAsset>("GameStoreAsset")
        .Add<Template::BrakkaHelper::BrakkaKitLoader>("BrakkaKitLoader")
        .Add<Template::BrakkaHelper::BrakkaCrossPromo>("BrakkaCrossPromo");
}

}  // namespace Quorbit
