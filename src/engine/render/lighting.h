#pragma once

#include "base/color.h"
#include "base/maths.h"

namespace Engine {

/// The light that a scene is drawn in. The defaults are a warm afternoon, in which level ground in the sun shows
/// very nearly its own colour.
struct Lighting {
    /// The way that sunlight travels.
    Base::Vec3 direction = Base::FromEuler(52.0f, 100.0f, 0.0f) * Base::Forward;
    Base::Color sunColor{1.0f, 0.86f, 0.58f};
    float intensity = 1.0f;
    /// The ambient light on surfaces that face up, and on those that face down.
    Base::Color skyColor{0.62f, 0.66f, 0.76f};
    Base::Color groundColor{0.8f, 0.76f, 0.7f};
    /// How much of the sun a shadow takes away; 0 draws none.
    float shadowStrength = 0.92f;
};

}  // namespace Engine
