/*
 * Finds registered rect transforms by identifier or by order, and lets a follower read a rectangle
 * from another node. The follower does not use this map: it asks followedTransform, which is of a
 * different node type.
 */
#include "ui/model/nodes/layout/ui_data_storage_node_rect_transform.h"

#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"

namespace Quorbit::Ui {

Engine::Handle<Engine::RectTransform> UiDataStorageNodeRectTransform::TryGetInstance(const std::string& id) const {
    const auto* found = map.Find(id);
    // Find gives a pointer to the stored handle, so an unknown id becomes a null handle.
    return found ? *found : nullptr;
}

Engine::Handle<Engine::RectTransform> UiDataStorageNodeRectTransform::GetFirstInstance() const {
    if (map.empty()) throw Base::InvalidOperationError("The rect transform '{}' has no instance", identifier);
    return map.begin()->second;
}

void UiDataStorageNodeRectTransformFollower::Describe(Base::TypeBuilder<UiDataStorageNodeRectTransformFollower>& type) {
    type.Extends<UiDataStorageNode>().Field("followedTransform",
                                            &UiDataStorageNodeRectTransformFollower::followedTransform);
}

bool UiDataStorageNodeRectTransformFollower::HasRectangle() const {
    // Check this before GetRectangle, which dereferences the handle and throws when the node has
    // no instance.
    return followedTransform && followedTransform->GetInstanceCount() > 0;
}

Base::Rect UiDataStorageNodeRectTransformFollower::GetRectangle() const {
    return followedTransform->GetFirstInstanceRectangle();
}

}  // namespace Quorbit::Ui
