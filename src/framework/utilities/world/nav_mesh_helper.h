#pragma once

#include "base/maths.h"

/// Probes for the default area of the navigation mesh, within ten metres.
namespace Game::NavMeshHelper {

bool FindNavmesh(Base::Vec3 point);
/// The origin when there is none.
Base::Vec3 PointOnNavmesh(Base::Vec3 point);

}  // namespace Game::NavMeshHelper
