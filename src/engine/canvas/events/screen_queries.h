#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/core/fwd.h"

/// What a player can see and press now, for tests and tools.
namespace Engine::ScreenQueries {

/// An object that handles clicks, and that a touch at its centre would reach.
struct VisibleButton {
    Handle<GameObject> object;
    /// In pixels from the bottom left of the screen.
    Base::Vec2 centre{0.0f};
};

/// Topmost first.
std::vector<VisibleButton> GetButtons();
/// The topmost one whose object has that name.
std::optional<VisibleButton> FindButton(std::string_view name);

/// The texts on canvases and in the world whose centres are on the screen, without their tags, in the order of the
/// hierarchy. Blank, faded-out and masked ones are left out; ones that something else covers are not.
std::vector<std::string> GetTexts();

}  // namespace Engine::ScreenQueries
