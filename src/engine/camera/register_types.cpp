/*
 * Adds the camera components to the type registry by name; the headers of SplineCart and
 * CameraBrain bring in SplinePath and VirtualCamera.
 */
#include "engine/camera/register_types.h"

#include "base/type_registry.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_zoom.h"
#include "engine/camera/spline_cart.h"

namespace Engine {

void RegisterCameraRigTypes(Base::TypeRegistry& types) {
    types.Add<CameraBrain>("CameraBrain")
        .Add<FollowZoom>("FollowZoom")
        .Add<SplineCart>("SplineCart")
        .Add<SplinePath>("SplinePath")
        .Add<VirtualCamera>("VirtualCamera");
}

}  // namespace Engine
