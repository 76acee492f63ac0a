/*
 * Marks the layout when a component is enabled, disabled or changed.
 */
#include "engine/canvas/layout/layout_behaviour.h"

#include "engine/canvas/layout/layout_rebuilder.h"

namespace Engine {

void LayoutBehaviour::OnEnable() {
    SetDirty();
}

void LayoutBehaviour::OnDisable() {
    // Marks directly, because SetDirty would ignore a component that no longer counts as active
    // and enabled.
    MarkLayoutForRebuild(GetRectTransform());
}

void LayoutBehaviour::SetDirty() {
    if (IsActiveAndEnabled()) MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace Engine
