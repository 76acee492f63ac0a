/*
 * Holds the waypoints and tangents, and builds the spline from them when a query first needs it. A
 * query by distance finds its place on the spline, evaluates there in local space, and moves the
 * result into world space.
 */
#include "engine/camera/spline_path.h"

#include "engine/core/transform.h"

namespace Engine {

void SplinePath::Describe(Base::TypeBuilder<SplinePath>& type) {
    type.Extends<Component>().Field("waypoints", &SplinePath::waypoints).Field("tangents", &SplinePath::tangents);
}

void SplinePath::OnAfterDeserialise() {
    if (!tangents.empty() && tangents.size() != waypoints.size())
        throw Base::FormatError("tangents: give one for each waypoint, or none");
    // Loaded fields replace the points, so a spline built earlier must go.
    spline.reset();
}

void SplinePath::SetWaypoints(std::vector<Base::Vec3> positions, std::vector<Base::Vec3> waypointTangents) {
    waypoints = std::move(positions);
    tangents = std::move(waypointTangents);
    spline.reset();
}

const Spline& SplinePath::GetSpline() const {
    // The cache is mutable, so const queries can fill it; whatever changes the points must reset
    // it.
    return spline ? *spline : spline.emplace(waypoints, tangents);
}

Base::Vec3 SplinePath::GetPositionAtDistance(float distance) const {
    return GetPositionAtWaypoint(GetSpline().PlaceAtDistance(distance));
}

Base::Quat SplinePath::GetOrientationAtDistance(float distance) const {
    return GetOrientationAtWaypoint(GetSpline().PlaceAtDistance(distance));
}

Base::Vec3 SplinePath::GetPositionAtWaypoint(float waypoint) const {
    return GetTransform().TransformPoint(GetSpline().GetPosition(waypoint));
}

Base::Quat SplinePath::GetOrientationAtWaypoint(float waypoint) const {
    // The object's own up sets the roll, so the path banks with its object.
    return Base::LookRotation(
        Base::TransformVector(GetTransform().GetLocalToWorld(), GetSpline().GetDirection(waypoint)),
        GetTransform().GetUp());
}

}  // namespace Engine
