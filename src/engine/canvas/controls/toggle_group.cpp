/*
 * Switches off all the toggles in the group's list but one; a null `kept` spares none of them.
 */
#include "engine/canvas/controls/toggle_group.h"

#include "engine/canvas/controls/toggle.h"

namespace Engine {

void ToggleGroup::Describe(Base::TypeBuilder<ToggleGroup>& type) {
    type.Extends<Component>().Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept) {
    toggles.ForEach([&](Toggle& toggle) {
        if (&toggle != kept) toggle.Switch(false);
    });
}

}  // namespace Engine
