/*
 * Moves a switch's knob and fill one step towards the node's state at each Refresh, and passes a
 * recorded click to the node in Feedback. Initialise takes the starting position and ratio that
 * Refresh measures from. The click does not touch the state here; that is left to the node.
 */
#include "ui/populators/buttons/ui_switch_populator.h"

#include <algorithm>

#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiSwitchPopulator::Describe(Base::TypeBuilder<UiSwitchPopulator>& type) {
    using Self = UiSwitchPopulator;
    type.Extends<UiInteractablePopulator>()
        .Field("node", &Self::switchData)
        .Field("slider", &Self::slider)
        .Field("fillFitter", &Self::fillFitter)
        .Field("sliderOffset", &Self::sliderOffset)
        .Field("fillRatio", &Self::fillRatio)
        .Field("slideDuration", &Self::slideDuration);
}

void UiSwitchPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    stateValue = Bind(switchData->state, switchData->GetDefaultState());
    // The knob must stand at its off place here, since Refresh adds the travel to this position.
    if (slider) sliderPosition = slider->GetAnchoredPosition();
    if (fillFitter) fillAspectRatio = fillFitter->GetAspectRatio();
}

void UiSwitchPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    const Engine::Handle<UiManager> manager = switchData ? switchData->GetManager() : nullptr;
    const float deltaTime = manager ? manager->GetDeltaTime() : 0.0f;
    // A duration of 0 jumps.
    const float step = slideDuration > 0.0f ? deltaTime / slideDuration : 1.0f;
    // With a duration of 0.25 and a frame of 0.05 the step is 0.2, so a full slide takes about
    // five refreshes.
    sliderAlpha = std::clamp(sliderAlpha + (stateValue.GetValue() ? step : -step), 0.0f, 1.0f);
    if (slider) slider->SetAnchoredPosition(sliderPosition + slider->GetRect().GetSize() * sliderOffset * sliderAlpha);
    if (fillFitter) fillFitter->SetAspectRatio(fillAspectRatio + sliderAlpha * (fillRatio - fillAspectRatio));
}

void UiSwitchPopulator::Feedback() {
    if (IsButtonInteractable() && pointerData && switchData) {
        // The copy keeps the event valid should the handler clear or replace `pointerData`.
        const Engine::PointerEventData event = *pointerData;
        switchData->OnPressed(&event);
    }
    pointerData.reset();
}

}  // namespace Quorbit::Ui
