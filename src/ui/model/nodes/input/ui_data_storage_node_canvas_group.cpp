/*
 * Subscribes nodes to the input module's taps and turns each tap into hit-or-miss answers.
 * OnInitialise and OnShutdown pair the subscription, and in between a tap arrives at OnTap. The
 * canvas group cannot judge a hit itself, so it asks its populators through
 * processValidUiTapAction.
 */
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"

#include "ui/model/ui_manager.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {

void UiDataStorageNodeTapListener::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNode::OnInitialise(original);
    if (const auto input = GetManager()->GetInputModule())
        input->validTapOnUiObjectEvent.Add(this, &UiDataStorageNodeTapListener::OnTap);
}

void UiDataStorageNodeTapListener::OnShutdown() {
    const auto manager = GetManager();
    // Unsubscribes before the base class shuts down, so that no tap reaches a node that is half
    // shut down.
    if (manager && manager->GetInputModule()) manager->GetInputModule()->validTapOnUiObjectEvent.RemoveAll(this);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCanvasGroup::Describe(Base::TypeBuilder<UiDataStorageNodeCanvasGroup>& type) {
    using Self = UiDataStorageNodeCanvasGroup;
    type.Extends<UiDataStorageNode>()
        .Field("alpha", &Self::alpha)
        .Field("alphaChangeDuration", &Self::alphaChangeDuration)
        .Field("interactable", &Self::interactable)
        .Field("blocksRaycasts", &Self::blocksRaycasts)
        .Field("ignoreParentGroups", &Self::ignoreParentGroups);
}

bool UiDataStorageNodeCanvasGroup::CheckValidUiTapOnChild(const TouchedObjectInfo& info) const {
    bool anyHit = false;
    // The answers come during the Raise, while the captured local is still alive. False, true,
    // false leaves anyHit true; no populator at all leaves it false.
    processValidUiTapAction.Raise(info, [&](bool hit) { anyHit |= hit; });
    return anyHit;
}

void UiDataStorageNodeCanvasGroup::OnTap(const TouchedObjectInfo& info) {
    if (!validUiTapAction.HasHandlers()) return;
    // Raises one event per answer: two populators that both reply raise validUiTapAction twice for
    // a single tap.
    processValidUiTapAction.Raise(info, [&](bool hit) { validUiTapAction.Raise(hit, info); });
}

}  // namespace Quorbit::Ui
