#pragma once

#include "engine/canvas/layout/aspect_ratio_fitter.h"
#include "engine/canvas/rect_transform.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/populators/buttons/ui_interactable_populator.h"

namespace Quorbit::Ui {

/// A switch whose knob slides, and whose fill widens, towards its node's state. A click flips the state; several
/// clicks between two late updates flip it once.
class UiSwitchPopulator : public UiInteractablePopulator {
public:
    static void Describe(Base::TypeBuilder<UiSwitchPopulator>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return switchData; }
    void Register(Engine::Handle<UiDataStorageNode> newNode) override {
        switchData = newNode.Cast<UiDataStorageNodeSwitch>();
    }
    Engine::Handle<UiDataStorageNodeInteractable> GetInteractableData() const override { return switchData; }

    void Refresh() override;
    /// From 0 for off to 1 for on.
    float GetSliderAlpha() const { return sliderAlpha; }

    BooleanValue stateValue;

protected:
    void Initialise() override;
    void Feedback() override;

private:
    Engine::Handle<UiDataStorageNodeSwitch> switchData;
    Engine::Handle<Engine::RectTransform> slider;
    Engine::Handle<Engine::AspectRatioFitter> fillFitter;
    /// How far the knob travels, in knob sizes.
    Base::Vec2 sliderOffset{0.0f};
    float fillRatio = 1.0f;
    float slideDuration = 0.25f;
    Base::Vec2 sliderPosition{0.0f};
    float fillAspectRatio = 1.0f;
    float sliderAlpha = 0.0f;
};

}  // namespace Quorbit::Ui
