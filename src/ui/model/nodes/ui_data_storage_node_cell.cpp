/*
 * Gives a list row its own copies of the template's components and removes them with the row.
 * OnAddNode swaps each handle in the component list for its copy, which is what the lookups and
 * OnRemoveNode then work on.
 */
#include "ui/model/nodes/ui_data_storage_node_cell.h"

#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/ui_data_storage_asset.h"

namespace Quorbit::Ui {

void UiDataStorageNodeCell::Describe(Base::TypeBuilder<UiDataStorageNodeCell>& type) {
    type.Extends<UiDataStorageNode>().Field("components", &UiDataStorageNodeCell::components);
}

// Takes the first match in component order, or none. The header only forward-declares the node
// types, so these lookups are defined where the full types are included.
Engine::Handle<UiDataStorageNodeButton> UiDataStorageNodeCell::GetFirstButton() const {
    return FirstComponent<UiDataStorageNodeButton>();
}

Engine::Handle<UiDataStorageNodeText> UiDataStorageNodeCell::GetFirstText() const {
    return FirstComponent<UiDataStorageNodeText>();
}

Engine::Handle<UiDataStorageNodeImage> UiDataStorageNodeCell::GetFirstImage() const {
    return FirstComponent<UiDataStorageNodeImage>();
}

void UiDataStorageNodeCell::OnAddNode(ReferenceMap& referenceMap) {
    for (auto& component : components) {
        const auto copy =
            GetDataStorageAsset()->AddNode(referenceMap, component->GetType(), component, customIdentifier);
        referenceMap.AddMapping(component, copy);
        component = copy;
    }
    // Needs a second pass: if the first component refers to the second, that one has no copy to
    // point to until the loop above is done.
    for (const auto& copy : referenceMap.GetRemappedNodes()) copy->RemapReferences(referenceMap);
}

void UiDataStorageNodeCell::OnRemoveNode() {
    for (const auto& component : components) {
        if (component) GetDataStorageAsset()->RemoveNode(component->GetType(), component);
    }
}

}  // namespace Quorbit::Ui
