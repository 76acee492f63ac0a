/*
 * Describes the fields of three placement nodes. Two of them form a chain, and the third stands
 * alone.
 */
#include "ui/model/nodes/layout/ui_data_storage_node_screen_position.h"

namespace Quorbit::Ui {

void UiDataStorageNodeScreenPosition::Describe(Base::TypeBuilder<UiDataStorageNodeScreenPosition>& type) {
    type.Extends<UiDataStorageNode>().Field("screenPosition", &UiDataStorageNodeScreenPosition::screenPosition);
}

// Extending the position node brings in screenPosition, so only the rectangle is added.
void UiDataStorageNodeScreenRectangle::Describe(Base::TypeBuilder<UiDataStorageNodeScreenRectangle>& type) {
    type.Extends<UiDataStorageNodeScreenPosition>().Field("screenRectangle",
                                                          &UiDataStorageNodeScreenRectangle::screenRectangle);
}

// Describes a screenPosition of its own, under the same name the position node uses.
void UiDataStorageNodeScreenPositionAndRotation::Describe(
    Base::TypeBuilder<UiDataStorageNodeScreenPositionAndRotation>& type) {
    using Self = UiDataStorageNodeScreenPositionAndRotation;
    type.Extends<UiDataStorageNode>().Field("screenPosition", &Self::screenPosition).Field("rotation", &Self::rotation);
}

}  // namespace Quorbit::Ui
