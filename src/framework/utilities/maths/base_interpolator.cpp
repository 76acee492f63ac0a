/*
 * Draws the debug crosshair for interpolators, looking up the settings on each call so that a
 * change shows at the next result; without settings nothing is drawn.
 */
#include "framework/utilities/maths/base_interpolator.h"

#include "engine/core/services.h"

namespace Quorbit::Maths {

void BaseInterpolator::RenderResult(Base::Vec3 result) {
    constexpr float CrosshairSize = 0.05f;
    const DebugSettings* settings = Engine::FindService<DebugSettings>();
    if (!settings || !settings->renderDebugLines) return;
    Helper::DebugHelper::DrawCrosshair(result, CrosshairSize, settings->resultDebugLineAttributes);
}

}  // namespace Quorbit::Maths
