/*
 * Describes the fields of five layout nodes to the type builder, and does nothing else. Each
 * description extends the plain node first and then chains its own fields.
 */
#include "ui/model/nodes/layout/layout_nodes.h"

namespace Quorbit::Ui {

void UiDataStorageNodeLayoutElement::Describe(Base::TypeBuilder<UiDataStorageNodeLayoutElement>& type) {
    using Self = UiDataStorageNodeLayoutElement;
    // The strings are the names the fields are described under, so renaming a member leaves them
    // as they are. None is marked Base::Required.
    type.Extends<UiDataStorageNode>()
        .Field("ignoreLayout", &Self::ignoreLayout)
        .Field("minimumWidth", &Self::minimumWidth)
        .Field("minimumHeight", &Self::minimumHeight)
        .Field("preferredWidth", &Self::preferredWidth)
        .Field("preferredHeight", &Self::preferredHeight)
        .Field("flexibleWidth", &Self::flexibleWidth)
        .Field("flexibleHeight", &Self::flexibleHeight)
        .Field("layoutPriority", &Self::layoutPriority);
}

void UiDataStorageNodeLayoutGroup::Describe(Base::TypeBuilder<UiDataStorageNodeLayoutGroup>& type) {
    type.Extends<UiDataStorageNode>().Field("childAlignment", &UiDataStorageNodeLayoutGroup::childAlignment);
}

// Extends the plain node and not UiDataStorageNodeLayoutGroup, so a radial group has no
// childAlignment field.
void UiDataStorageNodeRadialLayoutGroup::Describe(Base::TypeBuilder<UiDataStorageNodeRadialLayoutGroup>& type) {
    type.Extends<UiDataStorageNode>().Field("rotation", &UiDataStorageNodeRadialLayoutGroup::rotation);
}

void UiDataStorageNodeAspectRatioFitter::Describe(Base::TypeBuilder<UiDataStorageNodeAspectRatioFitter>& type) {
    using Self = UiDataStorageNodeAspectRatioFitter;
    // Mode and ratio are separate fields, and neither description depends on the other.
    type.Extends<UiDataStorageNode>().Field("aspectMode", &Self::aspectMode).Field("aspectRatio", &Self::aspectRatio);
}

void UiDataStorageNodeTransformInset::Describe(Base::TypeBuilder<UiDataStorageNodeTransformInset>& type) {
    type.Extends<UiDataStorageNode>().Field("inset", &UiDataStorageNodeTransformInset::inset);
}

}  // namespace Quorbit::Ui
