#include "engine/canvas/controls/toggle.h"

#include "engine/canvas/controls/toggle_group.h"
#include "engine/canvas/graphic.h"

namespace Engine {

void Toggle::Describe(Base::TypeBuilder<Toggle>& type) {
    type.Extends<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    if (group && group->IsEnabled() && IsActiveAndEnabled()) {
        if (!value && !group->GetAllowSwitchOff()) return;
        if (value) group->SwitchOffAllBut(this);
    }
    Switch(value);
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (Accepts(eventData)) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
    JoinGroup();
}

void Toggle::OnDisable() {
    if (group) group->toggles.Remove(*this);
    Selectable::OnDisable();
}

void Toggle::Switch(bool value) {
    if (!Assign(isOn, value)) return;
    ShowValue();
    ValueChanged.Raise(value);
}

void Toggle::ShowValue() {
    if (graphic) graphic->SetTint(Base::Color::White.WithAlpha(isOn ? 1.0f : 0.0f));
}

void Toggle::JoinGroup() {
    if (!group) return;
    group->toggles.Add(*this);
    if (isOn && group->IsEnabled()) group->SwitchOffAllBut(this);
}

}  // namespace Engine
