/*
 * Describes the fields of four drawing nodes, each of which extends the plain node directly and
 * adds between one and three values.
 */
#include "ui/model/nodes/media/drawing_nodes.h"

namespace Quorbit::Ui {

void UiDataStorageNodeCanvas::Describe(Base::TypeBuilder<UiDataStorageNodeCanvas>& type) {
    using Self = UiDataStorageNodeCanvas;
    // The order is a field of its own, so it can be given whether or not enableSorting is.
    type.Extends<UiDataStorageNode>()
        .Field("disabled", &Self::disabled)
        .Field("enableSorting", &Self::enableSorting)
        .Field("sortOrder", &Self::sortOrder);
}

void UiDataStorageNodeSortingGroup::Describe(Base::TypeBuilder<UiDataStorageNodeSortingGroup>& type) {
    // Described as sortingOrder, while the canvas uses sortOrder; the two names are not
    // interchangeable.
    type.Extends<UiDataStorageNode>().Field("sortingOrder", &UiDataStorageNodeSortingGroup::sortingOrder);
}

void UiDataStorageNodeOutline::Describe(Base::TypeBuilder<UiDataStorageNodeOutline>& type) {
    type.Extends<UiDataStorageNode>().Field("colour", &UiDataStorageNodeOutline::colour);
}

void UiDataStorageNodeParticles::Describe(Base::TypeBuilder<UiDataStorageNodeParticles>& type) {
    type.Extends<UiDataStorageNode>().Field("colour", &UiDataStorageNodeParticles::colour);
}

}  // namespace Quorbit::Ui
