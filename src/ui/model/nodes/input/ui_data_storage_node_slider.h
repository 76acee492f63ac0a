/*
 * Holds a slider's value, its two bounds and a press flag as separate values, with a handler and
 * an event for changes.
 */
#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeSlider : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeSlider>& type);

    void OnSliderChanged(float newValue);

    BooleanValue pressEnabled;
    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue value;

    Base::Event<float> valueChangedAction;
};

}  // namespace Quorbit::Ui
