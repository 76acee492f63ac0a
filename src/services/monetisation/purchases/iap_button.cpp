/*
 * Describes the purchase buttons to the type system and hands a restore press to the purchase
 * manager.
 */
#include "services/monetisation/purchases/iap_button.h"

#include "framework/utilities/device/device_helper.h"
#include "services/monetisation/purchases/template_iap_manager.h"

namespace Template::Iap {

void IapButton::Describe(Base::TypeBuilder<IapButton>& type) {
    // Bound through the base, yet the call is virtual, so a press on a derived button runs its own
    // override.
    type.Extends<Quorbit::VantleBehaviour>().Method("OnPressed", &IapButton::OnPressed);
}

void NoAdsPurchaseButton::Describe(Base::TypeBuilder<NoAdsPurchaseButton>& type) {
    type.Extends<IapButton>();
}

void RestorePurchasesButton::Describe(Base::TypeBuilder<RestorePurchasesButton>& type) {
    type.Extends<IapButton>();
}

bool RestorePurchasesButton::GetActive() const {
    return Quorbit::Helper::DeviceHelper::IsIos();
}

void RestorePurchasesButton::OnPressed() {
    // GetIapManager may return null, and then the press does nothing. The empty callback means
    // that no result is reported.
    if (const auto manager = GetIapManager()) manager->RestorePurchases({});
}

}  // namespace Template::Iap
