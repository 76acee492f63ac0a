/*
 * Registers the text field's settings on top of those of the base node; the pending focus request
 * and the two text events are left out of the description.
 */
#include "ui/model/nodes/input/ui_data_storage_node_input.h"

namespace Quorbit::Ui {

void UiDataStorageNodeInput::Describe(Base::TypeBuilder<UiDataStorageNodeInput>& type) {
    using Self = UiDataStorageNodeInput;
    type.Extends<UiDataStorageNode>()
        .Field("stringValue", &Self::stringValue)
        .Field("contentType", &Self::contentType)
        .Field("characterLimitValue", &Self::characterLimitValue)
        .Field("lineLimitValue", &Self::lineLimitValue)
        .Field("hideInputValue", &Self::hideInputValue)
        .Field("canEdit", &Self::canEdit);
}

}  // namespace Quorbit::Ui
