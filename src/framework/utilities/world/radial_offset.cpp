/*
 * Turns an angle and a distance into a flat vector with y at 0.
 */
#include "framework/utilities/world/radial_offset.h"

#include "base/type_builder.h"

namespace Game {

void RadialOffset::Describe(Base::TypeBuilder<RadialOffset>& type) {
    type.Field("angle", &RadialOffset::angle).Field("distance", &RadialOffset::distance);
}

Base::Vec3 RadialOffset::GetVector3() const {
    const float radians = angle * Base::DegToRad;
    // 90 degrees at distance 2 gives about (0, 0, 2).
    return {distance * std::cos(radians), 0, distance * std::sin(radians)};
}

}  // namespace Game
