#pragma once

#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/controls/toggle_group.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_input.h"
#include "ui/model/nodes/input/ui_data_storage_node_slider.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/populators/ui_widget_populator.h"
#include "ui/widgets/buttons/anti_button.h"

namespace Quorbit::Ui {

/// Keeps a toggle on while its node's `ticked` is, and reports every change of the toggle to the node, also one that
/// the node's own value caused.
class UiTogglePopulator : public UiWidgetPopulatorOf<UiDataStorageNodeToggle, Engine::Toggle> {
public:
    static void Describe(Base::TypeBuilder<UiTogglePopulator>& type);

    Engine::Handle<Engine::Toggle> GetToggleComponent() const { return widget; }
    void Refresh() override;

    BooleanValue ticked;

protected:
    void BindValues() override;

private:
    void OnValueChanged(bool value);

    /// Shown while the toggle is on.
    Engine::Handle<Engine::GameObject> toggleOnGameObject;
    Base::Connection valueChanged;
};

struct ToggleGroupAllowSwitchOffProperty {
    static auto& Slot(UiDataStorageNodeToggleGroup& node) { return node.allowSwitchOff; }
    static bool Get(const Engine::ToggleGroup& group) { return group.GetAllowSwitchOff(); }
    static void Set(Engine::ToggleGroup& group, bool value) { group.SetAllowSwitchOff(value); }
};

class UiToggleGroupPopulator : public UiPropertyPopulatorOf<UiDataStorageNodeToggleGroup, Engine::ToggleGroup,
                                                            ToggleGroupAllowSwitchOffProperty> {
public:
    static void Describe(Base::TypeBuilder<UiToggleGroupPopulator>& type);

    Engine::Handle<Engine::ToggleGroup> GetToggleGroupComponent() const { return widget; }
};

/// Shows its node's value on a slider, and reports the player's changes. The range is taken once, at set-up.
class UiSliderPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeSlider, Engine::Slider> {
public:
    static void Describe(Base::TypeBuilder<UiSliderPopulator>& type);

    Engine::Handle<Engine::Slider> GetSliderComponent() const { return widget; }
    void Refresh() override;

    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue sliderValue;

protected:
    void BindValues() override;

private:
    Base::Connection valueChanged;
};

/// Reports presses that land beside its widget.
class UiAntiButtonPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeAntiButton, AntiButton> {
public:
    static void Describe(Base::TypeBuilder<UiAntiButtonPopulator>& type);

    void Refresh() override {}

protected:
    void BindValues() override;

private:
    Base::Connection pressedDown;
    Base::Connection pressedUp;
};

/// Binds a text field to its node: the field shows the node's string, and reports each edit and the end of editing.
/// Typed text is not written back into the node; game code stores it from the node's events.
class UiInputPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeInput, Engine::InputField> {
public:
    static void Describe(Base::TypeBuilder<UiInputPopulator>& type);

    void Refresh() override;

    StringValue stringValue;
    EnumerationValue<UiDataStorageNodeInput::ContentType> contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue;
    BooleanValue canEdit;

protected:
    bool UseObservers() const override { return true; }
    void BindValues() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;
    void Shutdown() override;

private:
    Base::Connection valueChanged;
    Base::Connection editingEnded;
    Base::Connection stringChanged;
};

}  // namespace Quorbit::Ui
