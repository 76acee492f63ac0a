/*
 * Combines the effects of nested groups and announces changes to them. The combined effect is
 * worked out on request by walking up the parents, so a changed setting needs no cached result
 * corrected. Enabling or disabling a group also marks the canvas order dirty, since CanvasBatch
 * gathers scopes only for enabled groups.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/canvas.h"

namespace Engine {

void CanvasGroup::Describe(Base::TypeBuilder<CanvasGroup>& type) {
    using Self = CanvasGroup;
    type.Extends<UiBehaviour>()
        .Property("alpha", &Self::GetAlpha, &Self::SetAlpha)
        .Property("interactable", &Self::IsInteractable, &Self::SetInteractable)
        .Property("blocksRaycasts", &Self::GetBlocksRaycasts, &Self::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &Self::GetIgnoreParentGroups, &Self::SetIgnoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::GetEffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* at = &object; at; at = at->GetParent().Get()) {
        const Handle<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        // The group that ignores its parents still counts itself: alphas of 0.5, then 0.8 on such
        // a group, then 0.1 above it give 0.4.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::SetAlpha(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    if (Assign(alpha, value > 0.0f ? std::min(value, 1.0f) : 0.0f)) AnnounceChange();
}

void CanvasGroup::SetInteractable(bool value) {
    if (Assign(interactable, value)) AnnounceChange();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (Assign(blocksRaycasts, value)) AnnounceChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (Assign(ignoreParentGroups, value)) AnnounceChange();
}

void CanvasGroup::OnEnable() {
    Canvas::MarkOrderDirty(GetGameObject());
    AnnounceChange();
}

void CanvasGroup::OnDisable() {
    Canvas::MarkOrderDirty(GetGameObject());
    AnnounceChange();
}

void CanvasGroup::AnnounceChange() {
    NotifyUiListenersBelow(GetGameObject(), &IUiListener::OnCanvasGroupChanged);
}

}  // namespace Engine
