#pragma once

#include <span>
#include <vector>

#include "base/maths.h"

namespace Engine {

/// A chain of cubic Bézier curves through waypoints. A place on it is given in waypoint units (1.5 is between the
/// second and third waypoints) and clamped to its ends. Without waypoints it is a point at the origin.
class Spline {
public:
    Spline() = default;
    /// A tangent leads from its waypoint to the next control point. One that is zero or missing is chosen to make
    /// the curve smooth.
    Spline(std::span<const Base::Vec3> waypoints, std::span<const Base::Vec3> tangents);

    Base::Vec3 GetPosition(float place) const;
    /// Of unit length; forward where the curve has no direction.
    Base::Vec3 GetDirection(float place) const;

    float GetLength() const { return distances.back(); }
    float PlaceAtDistance(float distance) const;

private:
    struct Segment {
        Base::Vec3 start, startControl, endControl, end;
    };

    /// The segment that holds the place, and how far along it that is.
    std::pair<const Segment&, float> Locate(float place) const;

    std::vector<Segment> segments{{Base::Zero, Base::Zero, Base::Zero, Base::Zero}};
    /// From the start to evenly spaced places.
    std::vector<float> distances{0.0f};
};

}  // namespace Engine
