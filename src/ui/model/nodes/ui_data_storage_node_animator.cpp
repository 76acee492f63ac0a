/*
 * Registers the animator parameters with the type builder under their own names, on top of the
 * base node's fields. The stateComplete event is not among them, so listeners have to be attached
 * in code.
 */
#include "ui/model/nodes/ui_data_storage_node_animator.h"

namespace Quorbit::Ui {

void UiDataStorageNodeAnimator::Describe(Base::TypeBuilder<UiDataStorageNodeAnimator>& type) {
    using Self = UiDataStorageNodeAnimator;
    type.Extends<UiDataStorageNode>()
        .Field("triggerValue", &Self::triggerValue)
        .Field("stringBoolValue", &Self::stringBoolValue)
        .Field("stringFloatValue", &Self::stringFloatValue)
        .Field("stringIntValue", &Self::stringIntValue)
        .Field("animatorSpeedValue", &Self::animatorSpeedValue)
        .Field("layerToCheckValue", &Self::layerToCheckValue);
}

}  // namespace Quorbit::Ui
