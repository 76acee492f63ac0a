/*
 * Registers the slider's range, value and press switch, and passes on each change that is reported
 * to it.
 */
#include "ui/model/nodes/input/ui_data_storage_node_slider.h"

namespace Quorbit::Ui {

void UiDataStorageNodeSlider::Describe(Base::TypeBuilder<UiDataStorageNodeSlider>& type) {
    using Self = UiDataStorageNodeSlider;
    type.Extends<UiDataStorageNode>()
        .Field("pressEnabled", &Self::pressEnabled)
        .Field("maximumValue", &Self::maximumValue)
        .Field("minimumValue", &Self::minimumValue)
        .Field("value", &Self::value);
}

void UiDataStorageNodeSlider::OnSliderChanged(float newValue) {
    // Stored before the event, so a handler that reads the node's value finds the new number.
    value.SetValue(newValue);
    valueChangedAction.Raise(newValue);
}

}  // namespace Quorbit::Ui
