/*
 * Describes the expanded value and turns the end of a resize into one of two states.
 */
#include "ui/model/nodes/layout/ui_data_storage_node_resizable_layout_element.h"

namespace Quorbit::Ui {

void UiDataStorageNodeResizableLayoutElement::Describe(
    Base::TypeBuilder<UiDataStorageNodeResizableLayoutElement>& type) {
    type.Extends<UiDataStorageNodeSelectorEnumeration>().Field("expanded",
                                                               &UiDataStorageNodeResizableLayoutElement::expanded);
}

void UiDataStorageNodeResizableLayoutElement::OnResized(bool isExpanded) {
    // Raised before the state changes, so handlers that read the state still see the earlier one.
    ElementHasResized.Raise(isExpanded);
    SetCurrentState(isExpanded ? State::Uncontracted : State::Contracted);
}

}  // namespace Quorbit::Ui
