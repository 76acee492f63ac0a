#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Engine {
struct PointerEventData;
}

namespace Quorbit::Ui {

/// The base of what can be pressed: whether it can be now, and how it looks either way.
class UiDataStorageNodeInteractable : public UiDataStorageNode {
public:
    /// Null when no pointer was involved, as with the back key. It lasts for the call only.
    using PointerData = const Engine::PointerEventData*;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeInteractable>& type);

    BooleanValue pressEnabled;
    ColourValue colour;
    MaterialValue material;
    MaterialValue textMaterial;
    ColourValue disabledColour;
    MaterialValue disabledMaterial;
    MaterialValue disabledTextMaterial;
};

}  // namespace Quorbit::Ui
