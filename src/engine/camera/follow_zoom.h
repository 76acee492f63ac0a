#pragma once

#include "engine/core/component.h"

namespace Engine {

/// Sets the field of view of the virtual camera on its object, so that a given width shows at the target's distance.
/// The width is kept within its limits, and the field of view is whatever that width needs.
class FollowZoom final : public Component {
public:
    static void Describe(Base::TypeBuilder<FollowZoom>& type);

    float GetWidth() const { return width; }
    void SetWidth(float value) { width = value; }
    /// The limits of the width that is shown.
    float GetMinimum() const { return minimum; }
    void SetMinimum(float value) { minimum = value; }
    float GetMaximum() const { return maximum; }
    void SetMaximum(float value) { maximum = value; }
    /// The seconds it takes to catch up.
    float GetDamping() const { return damping; }
    void SetDamping(float value) { damping = value; }

    /// The field of view, that many seconds after it was `previous`.
    float Approach(float previous, float targetDistance, float seconds) const;

private:
    float width = 2.0f;
    float minimum = 3.0f;
    float maximum = 60.0f;
    float damping = 1.0f;
};

}  // namespace Engine
