#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace Engine {

/// The base of components that take part in layout: they mark it when they come, go or change.
class LayoutBehaviour : public UiBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Marks the layout for a rebuild, if this component is active.
    void SetDirty();

    template <class T>
    void SetProperty(T& field, const std::type_identity_t<T>& value) {
        if (Assign(field, value)) SetDirty();
    }
};

}  // namespace Engine
