#pragma once

#include "engine/canvas/controls/selectable.h"

namespace Engine {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Base::TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Switching on switches the rest of the group off first. A group may refuse to let its last toggle go off.
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEventData& eventData) override;

    /// Raised for a change by the player or by code.
    Base::Event<bool> ValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Switch(bool value);
    void ShowValue();
    void JoinGroup();

    bool isOn = false;
    /// The tick, which shows while the toggle is on.
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
};

}  // namespace Engine
