/*
 * Opens an SDL window for OpenGL ES and answers for its sizes and refresh rate. The Video member
 * starts and stops SDL's video subsystem; being declared before the window pointer, it is up
 * before the window is created and outlives it. A missing display or a refused window throws
 * NotSupportedError.
 */
#include "app/window.h"

#include <SDL.h>

#include "base/errors.h"
#include "engine/core/machine/screen.h"
#include "engine/render/graphics.h"

namespace App {
namespace {

constexpr int UsualRefreshRate = 60;
constexpr int TitleBarHeight = 48;

/// SDL falls back to these when it finds no display. They count only for someone who asked for them.
bool IsInvisibleFallback() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested && *requested) return false;
    // The driver name is null until video has started, and a string_view cannot be made from null,
    // so this may only run after a successful SDL_InitSubSystem.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// The default size is too tall for many laptops. Any other was asked for, and stands.
Base::Vec2i FitToDisplay(Base::Vec2i size) {
    SDL_Rect usable{};
    const bool isDefault = size == Base::Vec2i(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    if (!isDefault || SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;

    const int height = std::min(size.y, usable.h - TitleBarHeight);
    // The width shrinks in proportion: with 768 usable rows the height is at most 720, and
    // 1080x1920 would become 405x720.
    return height > 0 ? Base::Vec2i(size.x * height / size.y, height) : size;
}

}  // namespace

Window::Video::Video() {
    // Leaves SIGINT and SIGTERM to the game's own handlers. It has to be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Base::NotSupportedError("There is no display to open a window on: {}", SDL_GetError());
    }
    if (IsInvisibleFallback()) {
        // The destructor does not run when the constructor throws, so the subsystem is stopped by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Base::NotSupportedError("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Base::Vec2i size) : window(nullptr, SDL_DestroyWindow) {
    // OpenGL attributes only count for windows created after they are set.
    Engine::Graphics::RequestWindowAttributes();
    size = FitToDisplay(size);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw Base::NotSupportedError("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
}

Base::Vec2i Window::GetSize() const {
    Base::Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Base::Vec2i Window::GetPixelSize() const {
    Base::Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

int Window::GetRefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL gives 0 for an unknown rate, and mode stays zeroed if the query fails, so the fallback
    // keeps the result fit to divide by.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

}  // namespace App
