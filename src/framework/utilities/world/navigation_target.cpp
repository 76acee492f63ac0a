/*
 * Holds a position, a rotation and a flag for the mesh. Sampling sets position and flag together,
 * while the plain setters change one value and leave the others.
 */
#include "framework/utilities/world/navigation_target.h"

#include "engine/core/transform.h"
#include "engine/navigation/navigation.h"

namespace Game {

NavigationTarget::NavigationTarget(const Engine::Transform& transform)
    : NavigationTarget(transform.GetPosition(), transform.GetRotation()) {}

NavigationTarget::NavigationTarget(Base::Vec3 point, Base::Quat facing) : rotation(facing) {
    SetSampledPosition(point);
}

NavigationTarget::NavigationTarget(const NavigationTarget& source, Base::Quat rotationOverride)
    : position(source.position), rotation(rotationOverride), isOnNavmesh(source.isOnNavmesh) {}

void NavigationTarget::SetSampledPosition(Base::Vec3 point) {
    const std::optional<Base::Vec3> sampled = Engine::GetNavigation().SamplePosition(point, SampleDistance);
    // A miss keeps the requested point, so the target still has a position, with the flag cleared.
    position = sampled.value_or(point);
    isOnNavmesh = sampled.has_value();
}

}  // namespace Game
