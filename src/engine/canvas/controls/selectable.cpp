#include "engine/canvas/controls/selectable.h"

#include <array>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/image.h"

namespace Engine {

void Selectable::Describe(Base::TypeBuilder<Selectable>& type) {
    type.Extends<UiBehaviour>()
        .Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("selectedSprite", &Selectable::selectedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::SetInteractable(bool value) {
    if (value == interactable) return;
    Change(interactable, value);
    if (!value) Deselect();
}

SelectionState Selectable::GetSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerIsDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    return pointerIsInside ? SelectionState::Highlighted : SelectionState::Normal;
}

Handle<Graphic> Selectable::GetTargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

Handle<Image> Selectable::GetImage() const {
    return GetTargetGraphic().As<Image>();
}

void Selectable::Select() {
    const Handle<EventSystem> system = EventSystem::GetCurrent();
    if (system && IsActiveAndEnabled()) system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Change(pointerIsDown, true);
    if (IsInteractable()) Select();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Change(pointerIsDown, false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    Change(pointerIsInside, true);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    Change(pointerIsInside, false);
}

void Selectable::OnSelect() {
    Change(hasSelection, true);
}

void Selectable::OnDeselect() {
    Change(hasSelection, false);
}

void Selectable::OnCanvasGroupChanged() {
    Change(groupsAllowInteraction, CanvasGroup::GetEffectOn(GetGameObject()).interactable);
}

void Selectable::OnEnable() {
    groupsAllowInteraction = CanvasGroup::GetEffectOn(GetGameObject()).interactable;
    DoStateTransition(GetSelectionState());
}

void Selectable::OnDisable() {
    Deselect();
    pointerIsInside = pointerIsDown = hasSelection = false;
    Selectable::DoStateTransition(SelectionState::Normal);
}

void Selectable::DoStateTransition(SelectionState state) {
    const auto index = static_cast<std::size_t>(state);
    if (transition == SelectableTransition::ColorTint) {
        const std::array tints{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor};
        if (const Handle<Graphic> graphic = GetTargetGraphic()) graphic->SetTint(tints.at(index));
    } else if (transition == SelectableTransition::SpriteSwap) {
        const std::array sprites{Handle<Sprite>(), highlightedSprite, pressedSprite, selectedSprite, disabledSprite};
        if (const Handle<Image> image = GetImage()) image->SetOverrideSprite(sprites.at(index));
    }
}

bool Selectable::Accepts(const PointerEventData& eventData) const {
    return eventData.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::Change(bool& flag, bool value) {
    const SelectionState before = GetSelectionState();
    flag = value;
    if (IsActiveAndEnabled() && GetSelectionState() != before) DoStateTransition(GetSelectionState());
}

void Selectable::Deselect() {
    const Handle<EventSystem> system = hasSelection ? EventSystem::GetCurrent() : nullptr;
    if (system && system->GetSelectedGameObject() == &GetGameObject()) system->SetSelectedGameObject(nullptr);
}

}  // namespace Engine
