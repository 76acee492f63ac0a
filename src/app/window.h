#pragma once

#include <memory>
#include <string>

#include "base/maths.h"

struct SDL_Window;

namespace App {

/// The game's resizable window.
class Window {
public:
    /// Throws NotSupportedError when there is no display, or none that OpenGL can draw on.
    Window(const std::string& title, Base::Vec2i size);

    SDL_Window* GetNative() const { return window.get(); }
    /// In the units of its events, which are not pixels on a scaled display.
    Base::Vec2i GetSize() const;
    Base::Vec2i GetPixelSize() const;
    /// Frames a second that its display shows.
    int GetRefreshRate() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
};

}  // namespace App
