/*
 * Registers the press switch and two matching sets of looks, normal and disabled, each with a
 * colour, a material and a text material; the button's description extends this one.
 */
#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"

#include "engine/render/material.h"

namespace Quorbit::Ui {

void UiDataStorageNodeInteractable::Describe(Base::TypeBuilder<UiDataStorageNodeInteractable>& type) {
    using Self = UiDataStorageNodeInteractable;
    type.Extends<UiDataStorageNode>()
        .Field("pressEnabled", &Self::pressEnabled)
        .Field("colour", &Self::colour)
        .Field("material", &Self::material)
        .Field("textMaterial", &Self::textMaterial)
        .Field("disabledColour", &Self::disabledColour)
        .Field("disabledMaterial", &Self::disabledMaterial)
        .Field("disabledTextMaterial", &Self::disabledTextMaterial);
}

}  // namespace Quorbit::Ui
