/*
 * Copies a list's template element into a new row, and takes such rows out again. The shorter
 * overloads fill in the element's own type or an empty ReferenceMap, and end in the longest one. A
 * row's node is stored in the panel's primary asset even when the list belongs to another asset;
 * those rows are noted in `sharedListRows`, which the panel works through when it shuts down.
 */
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/ui_manager_panel.h"

namespace Quorbit::Ui {

UiManager::Node UiManager::CloneListElement(Panel& panel, ListNode list, const std::string& customIdentifier,
                                            bool disabled) {
    return CloneListElement(list->element->GetType(), panel, list, customIdentifier, disabled);
}

UiManager::Node UiManager::CloneListElement(const Base::TypeInfo& elementType, Panel& panel, ListNode list,
                                            const std::string& customIdentifier, bool disabled) {
    ReferenceMap referenceMap;
    return CloneListElement(referenceMap, elementType, panel, list, customIdentifier, disabled);
}

// The map stays with the caller, so a clone made later with it can also be remapped to the copies
// made earlier.
UiManager::Node UiManager::CloneListElement(ReferenceMap& referenceMap, Panel& panel, ListNode list,
                                            const std::string& customIdentifier, bool disabled) {
    return CloneListElement(referenceMap, list->element->GetType(), panel, list, customIdentifier, disabled);
}

UiManager::Node UiManager::CloneListElement(ReferenceMap& referenceMap, const Base::TypeInfo& elementType, Panel& panel,
                                            ListNode list, const std::string& customIdentifier, bool disabled) {
    const Node copy = panel.primaryAsset->AddNode(referenceMap, elementType, list->element, customIdentifier);
    // Must come before RemapReferences, so that the copy's references to the template lead to the
    // copy itself.
    referenceMap.AddMapping(list->element, copy);
    list->AddNode(copy, disabled);
    if (list->GetDataStorageAsset() != panel.primaryAsset) panel.sharedListRows.push_back({list, copy});
    copy->RemapReferences(referenceMap);
    return copy;
}

void UiManager::RemoveListElement(Panel& panel, ListNode list, Node node) {
    RemoveListElement(node->GetType(), panel, list, node);
}

void UiManager::RemoveListElement(const Base::TypeInfo& elementType, Panel& panel, ListNode list, Node node) {
    // The list lets go of the row first, while its node still exists in the primary asset.
    list->RemoveNode(node);
    std::erase_if(panel.sharedListRows, [&](const auto& shared) { return shared.list == list && shared.row == node; });
    panel.primaryAsset->RemoveNode(elementType, node);
}

}  // namespace Quorbit::Ui
