#pragma once

#include <string_view>

#include "engine/render/pixel_buffer.h"

namespace Testing {

/// Draws the current frame off screen and returns it. It is also saved for people to look at, as NAME.png in the
/// folder "screenshots" beside the test programs.
Engine::PixelBuffer TakeScreenshot(std::string_view name);

}  // namespace Testing
