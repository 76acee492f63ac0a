/*
 * Links toggles, sliders, anti-buttons and input fields to their nodes in both directions.
 * BindValues connects the widget's events to the node and binds the node's values, with the
 * widget's own settings as the second argument; Refresh then writes bound values to the widget.
 * The input field differs in that its text is pushed when the node's string changes, while its
 * other settings go through observers and Refresh.
 */
#include "ui/populators/controls/control_populators.h"

#include "engine/core/game_object.h"

namespace Quorbit::Ui {

void UiTogglePopulator::Describe(Base::TypeBuilder<UiTogglePopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>()
        .Field("toggleOnGameObject", &UiTogglePopulator::toggleOnGameObject)
        .Field("toggle", &UiTogglePopulator::widget, Base::Required);
}

void UiTogglePopulator::BindValues() {
    valueChanged = widget->ValueChanged.Connect([self = Engine::Handle<UiTogglePopulator>(this)](bool value) {
        if (self) self->OnValueChanged(value);
    });
    ticked = Bind(node->ticked, widget->IsOn());
    // Set directly once, because a toggle that already agrees with `ticked` may have no change to
    // report. Later changes arrive through OnValueChanged.
    if (toggleOnGameObject) toggleOnGameObject->SetActive(ticked.GetValue());
}

void UiTogglePopulator::Refresh() {
    // The bound value wins: a toggle that the player has switched goes back at the next Refresh
    // unless `ticked` has come to match it.
    if (widget) widget->SetIsOn(ticked.GetValue());
}

void UiTogglePopulator::OnValueChanged(bool value) {
    if (toggleOnGameObject) toggleOnGameObject->SetActive(value);
    if (node) node->OnTickedChanged(value);
}

void UiToggleGroupPopulator::Describe(Base::TypeBuilder<UiToggleGroupPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("toggleGroup", &UiToggleGroupPopulator::widget, Base::Required);
}

void UiSliderPopulator::Describe(Base::TypeBuilder<UiSliderPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("slider", &UiSliderPopulator::widget, Base::Required);
}

void UiSliderPopulator::BindValues() {
    valueChanged = widget->ValueChanged.Connect([self = Engine::Handle<UiSliderPopulator>(this)](float value) {
        if (self && self->node) self->node->OnSliderChanged(value);
    });
    // The slider's own range and value are read before the bound range is written to it, so what
    // is passed to Bind is not yet altered by the node.
    maximumValue = Bind(node->maximumValue, widget->GetMaxValue());
    minimumValue = Bind(node->minimumValue, widget->GetMinValue());
    sliderValue = Bind(node->value, widget->GetValue());
    widget->SetMinValue(minimumValue.GetValue());
    widget->SetMaxValue(maximumValue.GetValue());
}

void UiSliderPopulator::Refresh() {
    if (widget) widget->SetValue(sliderValue.GetValue());
}

void UiAntiButtonPopulator::Describe(Base::TypeBuilder<UiAntiButtonPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("antiButton", &UiAntiButtonPopulator::widget, Base::Required);
}

void UiAntiButtonPopulator::BindValues() {
    // The handlers hold the node itself rather than the populator, so they go on reporting to the
    // node that was registered when they were connected.
    pressedDown = widget->onPressedDown.Connect([node = node] {
        if (node) node->OnPressedDown();
    });
    pressedUp = widget->onPressedUp.Connect([node = node] {
        if (node) node->OnPressedUp();
    });
}

void UiInputPopulator::Describe(Base::TypeBuilder<UiInputPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("inputField", &UiInputPopulator::widget, Base::Required);
}

void UiInputPopulator::BindValues() {
    stringValue = Bind(node->stringValue, widget->GetText());
    contentType = Bind(node->contentType, widget->GetContentType());
    characterLimitValue = Bind(node->characterLimitValue, widget->GetCharacterLimit());
    lineLimitValue = Bind(node->lineLimitValue, widget->GetLineLimit());
    hideInputValue = Bind(node->hideInputValue, widget->GetHideMobileInput());
    canEdit = Bind(node->canEdit, widget->GetInteractable());
    // The first text is written before ValueChanged is connected, so filling the field is not
    // reported to the node as an edit.
    widget->SetText(stringValue.GetValue());
    valueChanged = widget->ValueChanged.Connect([node = node](const std::string& text) {
        if (node) node->OnChanged(text);
    });
    editingEnded = widget->EditingEnded.Connect([node = node](const std::string& text) {
        if (node) node->OnComplete(text);
    });
    // Text is written only when the node's string changes. Writing it in Refresh would replace
    // what the player is typing, since typed text is not stored in the bound string here.
    stringChanged = stringValue.OnDataValueChanged(
        [self = Engine::Handle<UiInputPopulator>(this)](const std::string&, const std::string& text) {
            if (self && self->widget) self->widget->SetText(text);
        });
}

void UiInputPopulator::RegisterObservers() {
    // `stringValue` is left out because it has its own change handler. This list must stay the
    // same as the one in UnregisterObservers, or a value would remain observed.
    RegisterForObservation(contentType, characterLimitValue, lineLimitValue, hideInputValue, canEdit);
}

void UiInputPopulator::UnregisterObservers() {
    UnregisterForObservation(contentType, characterLimitValue, lineLimitValue, hideInputValue, canEdit);
}

void UiInputPopulator::Refresh() {
    if (!widget || !node) return;
    // The content types of the node and the field carry the same names.
    widget->SetContentType(contentType.GetValue());
    widget->SetCharacterLimit(characterLimitValue.GetValue());
    widget->SetLineLimit(lineLimitValue.GetValue());
    widget->SetHideMobileInput(hideInputValue.GetValue());
    widget->SetInteractable(canEdit.GetValue());
    // Selection comes last, so the field already has its content type, limits and interactable
    // state when it is selected.
    if (node->AcquireSelected()) widget->Select();
}

void UiInputPopulator::Shutdown() {
    // Empties the three connections that BindValues fills; the observed values are released apart
    // from this, in UnregisterObservers.
    valueChanged = {};
    editingEnded = {};
    stringChanged = {};
}

}  // namespace Quorbit::Ui
