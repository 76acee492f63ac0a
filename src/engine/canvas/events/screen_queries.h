#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/maths.h"

/// What a player can see and press now, for tests and tools.
namespace Engine::ScreenQueries {

/// The names of the objects that handle clicks and that a touch at their centre would reach, topmost first.
std::vector<std::string> GetButtonNames();
/// Of the topmost such button with that name, in pixels from the bottom left. Without one it throws KeyNotFoundError,
/// naming those there are.
Base::Vec2 GetButtonCentre(std::string_view name);
/// The same button's bounds on the screen, in pixels from the bottom left.
Base::Rect GetButtonRect(std::string_view name);

/// The texts on canvases and in the world whose centres are on the screen, without their tags, in the order of the
/// hierarchy. Blank, faded-out and masked ones are left out; ones that something else covers are not.
std::vector<std::string> GetTexts();

}  // namespace Engine::ScreenQueries
