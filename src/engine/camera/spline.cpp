/*
 * Builds one cubic curve between each pair of neighbouring waypoints, then samples the chain into
 * a table of running lengths. A place picks a segment by its whole part and a point on it by the
 * rest. PlaceAtDistance reads the table backwards, so that travel by distance keeps an even pace
 * although places do not.
 */
#include "engine/camera/spline.h"

#include <algorithm>

namespace Engine {
namespace {

using Base::Vec3;

constexpr int SamplesPerSegment = 32;

/// From a waypoint to its control point in a segment of the given length.
Vec3 HandleAt(std::span<const Vec3> waypoints, std::span<const Vec3> tangents, std::size_t index, float length) {
    // The caller adds this at a segment's start and subtracts it at its end, so the curve passes
    // through the waypoint without a corner.
    if (index < tangents.size() && tangents[index] != Base::Zero) return tangents[index];
    const Vec3 before = waypoints[index == 0 ? 0 : index - 1];
    const Vec3 after = waypoints[std::min(index + 1, waypoints.size() - 1)];
    // Weighing the legs by their lengths keeps a long straight from bulging before a short bend.
    return Base::Normalised(after - before) * (length / 3.0f);
}

}  // namespace

Spline::Spline(std::span<const Vec3> waypoints, std::span<const Vec3> tangents) {
    // With all four points equal, every place gives the waypoint, and the length stays 0.
    if (waypoints.size() == 1) segments = {{waypoints[0], waypoints[0], waypoints[0], waypoints[0]}};
    if (waypoints.size() < 2) return;

    // Drops the default segment at the origin.
    segments.clear();
    for (std::size_t index = 0; index + 1 < waypoints.size(); ++index) {
        const Vec3 start = waypoints[index];
        const Vec3 end = waypoints[index + 1];
        const float length = Base::Distance(start, end);
        segments.push_back({start, start + HandleAt(waypoints, tangents, index, length),
                            end - HandleAt(waypoints, tangents, index + 1, length), end});
    }

    Vec3 previous = waypoints.front();
    // Entry n of the table is the length up to place n / SamplesPerSegment; entry 0 is there from
    // the start.
    for (std::size_t sample = 1; sample <= segments.size() * SamplesPerSegment; ++sample) {
        const Vec3 point = GetPosition(static_cast<float>(sample) / SamplesPerSegment);
        distances.push_back(distances.back() + Base::Distance(previous, point));
        previous = point;
    }
}

std::pair<const Spline::Segment&, float> Spline::Locate(float place) const {
    // With two segments, place 2 gives index 1 and t = 1, the end of the last curve.
    const int index = Base::Clamp(Base::FloorToInt(place), 0, static_cast<int>(segments.size()) - 1);
    return {segments[static_cast<std::size_t>(index)], Base::Clamp01(place - static_cast<float>(index))};
}

Vec3 Spline::GetPosition(float place) const {
    const auto [segment, t] = Locate(place);
    const float s = 1.0f - t;
    return s * s * s * segment.start + 3.0f * s * s * t * segment.startControl + 3.0f * s * t * t * segment.endControl +
           t * t * t * segment.end;
}

Vec3 Spline::GetDirection(float place) const {
    const auto [segment, t] = Locate(place);
    const float s = 1.0f - t;
    // The curve's derivative without its factor of 3, which normalising would remove anyway.
    const Vec3 direction = Base::Normalised(s * s * (segment.startControl - segment.start) +
                                            2.0f * s * t * (segment.endControl - segment.startControl) +
                                            t * t * (segment.end - segment.endControl));
    return direction == Base::Zero ? Base::Forward : direction;
}

float Spline::PlaceAtDistance(float distance) const {
    // Written as a negation so that NaN also gives the start. Past here, the entry found is never
    // the first, which is 0.
    if (!(distance > 0.0f)) return 0.0f;
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) return static_cast<float>(segments.size());
    const auto sample = static_cast<float>(after - distances.begin() - 1);
    // With lengths 0, 1 and 3, a distance of 2 lies halfway from sample 1 to sample 2, so the
    // place is 1.5 / 32.
    return (sample + Base::InverseLerp(*(after - 1), *after, distance)) / SamplesPerSegment;
}

}  // namespace Engine
