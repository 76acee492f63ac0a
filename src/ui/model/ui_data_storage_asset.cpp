/*
 * Files a panel's nodes by class name and drives their life cycle. Loading rebuilds the map from
 * the asset's parts, Initialise and Shutdown walk the nodes, and AddNode and RemoveNode handle
 * single clones in between.
 */
#include "ui/model/ui_data_storage_asset.h"

#include "engine/core/instantiate.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::Ui {

void UiDataStorageAsset::Describe(Base::TypeBuilder<UiDataStorageAsset>& type) {
    type.Extends<DataStorageAsset>()
        .Field("globalData", &UiDataStorageAsset::globalData)
        .Field("persistentData", &UiDataStorageAsset::persistentData);
}

void UiDataStorageAsset::OnAfterDeserialise() {
    DataStorageAsset::OnAfterDeserialise();
    // A sheet files its rows by their storage identifier, which for a node is not its class.
    nodeMap.Clear();
    for (const auto& part : GetParts()) {
        if (const auto node = part.As<UiDataStorageNode>()) {
            nodeMap.GetOrAdd(HierarchyHelper::GetSimpleName(node->GetType())).push_back(node);
        }
    }
}

std::vector<std::string> UiDataStorageAsset::GetNamePrefixList() const {
    return {"DataStorage", "UiDataStorageNode", "UiData"};
}

void UiDataStorageAsset::Initialise(Engine::Handle<UiManager> ownerManager) {
    // Set before the walk, and cleared after the one in Shutdown, so that nodes can reach the
    // manager from both callbacks.
    uiManager = ownerManager;
    for (const Node& node : GetUiDataStorage()) {
        if (node) node->OnInitialise(nullptr);
    }
}

void UiDataStorageAsset::Shutdown() {
    for (const Node& node : GetUiDataStorage()) {
        if (node) node->OnShutdown();
    }
    uiManager = nullptr;
}

UiDataStorageAsset::Node UiDataStorageAsset::AddNode(ReferenceMap& referenceMap, const Base::TypeInfo& nodeType,
                                                     Node original, const std::string& customIdentifier) {
    const Node copy = Engine::Instantiate(original);
    // Filed under the type the caller gives, which may differ from the copy's own class;
    // RemoveNode needs the same type.
    nodeMap.GetOrAdd(HierarchyHelper::GetSimpleName(nodeType)).push_back(copy);
    // Comes before the callbacks, because a node finds its manager through its asset.
    copy->asset = this;
    copy->customIdentifier = customIdentifier;
    copy->OnAddNode(referenceMap);
    copy->OnInitialise(original);
    return copy;
}

void UiDataStorageAsset::RemoveNode(const Base::TypeInfo& nodeType, Node node) {
    const std::string groupName = HierarchyHelper::GetSimpleName(nodeType);
    auto& group = nodeMap.At(groupName);
    std::erase(group, node);
    // Ends the life of what `group` refers to, so nothing may use it afterwards.
    if (group.empty()) nodeMap.Remove(groupName);

    node->OnRemoveNode();
    node->OnShutdown();
    Engine::Destroy(node);
}

}  // namespace Quorbit::Ui
