#pragma once

#include <string>

#include "base/geometry.h"
#include "base/maths.h"

/// Messages drawn with the immediate-mode GUI, for use in a GUI pass.
namespace Quorbit::Helper::GuiHelper {

/// The whole screen in pixels, as it was when first asked for in this run.
const Base::Rect& GetScreenRect();

/// A box over the whole screen, with white text in its middle.
void RenderGuiFullscreenMessage(const std::string& message, float fontSize);
/// A box just big enough for the text, with its bottom centre where the main camera sees the point. Draws nothing
/// without a main camera.
void RenderGuiMessageAboveObject(const std::string& text, Base::Vec3 objectWorldPosition);

}  // namespace Quorbit::Helper::GuiHelper
