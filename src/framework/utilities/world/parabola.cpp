#include "framework/utilities/world/parabola.h"

namespace Game::Parabola {
namespace {

/// Ends that differ less than this in height count as level.
constexpr float LevelTolerance = 0.1f;

/// Square to the line of travel, and upwards.
Base::Vec3 GetBulgeDirection(Base::Vec3 travel) {
    if (std::abs(travel.y) < LevelTolerance) return Base::Up;
    const Base::Vec3 right = glm::cross(travel, Base::Vec3(travel.x, 0, travel.z));
    const Base::Vec3 up = glm::cross(right, travel);
    return Base::Normalised(travel.y > 0 ? -up : up);
}

}  // namespace

Base::Vec3 Sample(Base::Vec3 start, Base::Vec3 end, float height, float t) {
    const float fromMiddle = 2 * t - 1;
    const float lift = (1 - fromMiddle * fromMiddle) * height;
    return Base::LerpUnclamped(start, end, t) + lift * GetBulgeDirection(end - start);
}

}  // namespace Game::Parabola
