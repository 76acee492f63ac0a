#include "services/monetisation/register_types.h"

#include "base/type_registry.h"
#include "services/monetisation/purchases/iap_button.h"

namespace Quorbit {

void RegisterMonetisationTypes(Base::TypeRegistry& types) {
    types.Add<Template::Iap::NoAdsPurchaseButton>("NoAdsPurchaseButton")
        .Add<Template::Iap::RestorePurchasesButton>("RestorePurchasesButton");
}

}  // namespace Quorbit
