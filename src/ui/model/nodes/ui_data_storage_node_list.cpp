/*
 * Keeps the rows of a list, the set of disabled ones and, in a separate node, the order of
 * display. The list passes added and removed rows on to its order if it has one. Changes set flags
 * that the Acquire methods read and reset, so a flag serves one reader.
 */
#include "ui/model/nodes/ui_data_storage_node_list.h"

#include <algorithm>

namespace Quorbit::Ui {

void UiDataStorageNodeListOrder::AddNode(Row node) {
    nodeList.push_back(node);
    modified = true;
}

void UiDataStorageNodeListOrder::RemoveNode(Row node) {
    if (const int index = GetIndex(node); index >= 0) nodeList.erase(nodeList.begin() + index);
    modified = true;
}

int UiDataStorageNodeListOrder::GetIndex(Row node) const {
    const auto found = std::ranges::find(nodeList, node);
    return found == nodeList.end() ? -1 : static_cast<int>(found - nodeList.begin());
}

void UiDataStorageNodeListOrder::Sort(const Comparer& compare) {
    // Stable, so rows that compare as equal keep their present order.
    std::ranges::stable_sort(nodeList, [&](Row first, Row second) { return compare(first, second) < 0; });
    modified = true;
}

void UiDataStorageNodeList::Describe(Base::TypeBuilder<UiDataStorageNodeList>& type) {
    using Self = UiDataStorageNodeList;
    type.Extends<UiDataStorageNode>().Field("element", &Self::element).Field("order", &Self::order);
}

void UiDataStorageNodeList::AddNode(Row node, bool disabled) {
    nodeList.push_back(node);
    dirty = disabledDirty = true;
    if (disabled) DisableNode(node);
    if (order) order->AddNode(node);
}

void UiDataStorageNodeList::RemoveNode(Row node) {
    if (order) order->RemoveNode(node);
    // Drops the row from the disabled set too, and flags that set only if the row was in it.
    EnableNode(node);
    if (const auto found = std::ranges::find(nodeList, node); found != nodeList.end()) nodeList.erase(found);
    dirty = true;
}

void UiDataStorageNodeList::RemoveAll() {
    if (order) {
        // Takes out just this list's rows, so other rows in the order stay.
        for (const Row& node : nodeList) order->RemoveNode(node);
    }
    nodeList.clear();
    disabledNodeMap.clear();
    dirty = disabledDirty = true;
}

bool UiDataStorageNodeList::DisableNode(Row node) {
    const bool changed = disabledNodeMap.insert(node).second;
    // Or-ing keeps an earlier change pending when this call changes nothing.
    disabledDirty |= changed;
    return changed;
}

bool UiDataStorageNodeList::EnableNode(Row node) {
    const bool changed = disabledNodeMap.erase(node) > 0;
    disabledDirty |= changed;
    return changed;
}

}  // namespace Quorbit::Ui
