/*
 * Registers the onboarding id with the type builder, in addition to the base node's fields.
 */
#include "ui/model/nodes/ui_data_storage_node_onboarding.h"

namespace Quorbit::Ui {

void UiDataStorageNodeOnboarding::Describe(Base::TypeBuilder<UiDataStorageNodeOnboarding>& type) {
    type.Extends<UiDataStorageNode>().Field("onboardingElementId", &UiDataStorageNodeOnboarding::onboardingElementId);
}

}  // namespace Quorbit::Ui
