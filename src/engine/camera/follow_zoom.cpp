/*
 * Clamps the wanted width to its limits, works out the angle that spans it at the target's
 * distance, and closes a damped share of the gap from the previous angle.
 */
#include "engine/camera/follow_zoom.h"

#include "engine/camera/damping.h"

namespace Engine {

void FollowZoom::Describe(Base::TypeBuilder<FollowZoom>& type) {
    type.Extends<Component>()
        .Field("width", &FollowZoom::width)
        .Field("minimum", &FollowZoom::minimum)
        .Field("maximum", &FollowZoom::maximum)
        .Field("damping", &FollowZoom::damping);
}

float FollowZoom::Approach(float previous, float targetDistance, float seconds) const {
    const float shown = Base::Clamp(width, minimum, maximum);
    // A shown width of 3 at distance 1.5 gives 2 * atan2(1.5, 1.5), which is 90 degrees.
    const float wanted = 2.0f * std::atan2(shown / 2.0f, targetDistance) * Base::RadToDeg;
    return Base::Lerp(previous, wanted, DampingFactor(damping, seconds));
}

}  // namespace Engine
