/*
 * Both queries run the same probe, one to tell whether it hit and the other where.
 */
#include "framework/utilities/world/nav_mesh_helper.h"

#include "engine/navigation/navigation.h"

namespace Game::NavMeshHelper {
namespace {

constexpr float ProbeDistance = 10;
constexpr int DefaultAreaMask = 1;

std::optional<Base::Vec3> Probe(Base::Vec3 point) {
    return Engine::GetNavigation().SamplePosition(point, ProbeDistance, DefaultAreaMask);
}

}  // namespace

bool FindNavmesh(Base::Vec3 point) {
    return Probe(point).has_value();
}

// A hit can also lie at the origin, so only FindNavmesh tells a miss for certain.
Base::Vec3 PointOnNavmesh(Base::Vec3 point) {
    return Probe(point).value_or(Base::Zero);
}

}  // namespace Game::NavMeshHelper
