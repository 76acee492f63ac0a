#pragma once

#include "engine/core/component.h"
#include "engine/core/live_list.h"

namespace Engine {

class Toggle;

/// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup : public Component {
public:
    static void Describe(Base::TypeBuilder<ToggleGroup>& type);

    /// Whether the toggle that is on may be switched off, leaving none.
    bool GetAllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept);

    bool allowSwitchOff = false;
    LiveList<Toggle> toggles;
};

}  // namespace Engine
