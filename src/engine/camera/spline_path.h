#pragma once

#include <optional>
#include <vector>

#include "engine/camera/spline.h"
#include "engine/core/component.h"

namespace Engine {

/// A smooth path through waypoints in its object's space. It answers in world space, and clamps to its ends.
/// Distances are in the object's own units.
class SplinePath final : public Component {
public:
    static void Describe(Base::TypeBuilder<SplinePath>& type);

    /// A tangent that is zero or missing is chosen to make the path smooth.
    void SetWaypoints(std::vector<Base::Vec3> positions, std::vector<Base::Vec3> waypointTangents = {});
    int GetWaypointCount() const { return static_cast<int>(waypoints.size()); }
    float GetLength() const { return GetSpline().GetLength(); }

    Base::Vec3 GetPositionAtDistance(float distance) const;
    /// Looks along the path.
    Base::Quat GetOrientationAtDistance(float distance) const;
    /// 1.5 lies between the second waypoint and the third.
    Base::Vec3 GetPositionAtWaypoint(float waypoint) const;
    Base::Quat GetOrientationAtWaypoint(float waypoint) const;

protected:
    void OnAfterDeserialise() override;

private:
    const Spline& GetSpline() const;

    std::vector<Base::Vec3> waypoints;
    std::vector<Base::Vec3> tangents;
    mutable std::optional<Spline> spline;
};

}  // namespace Engine
