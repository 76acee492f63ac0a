#pragma once

#include "base/maths.h"

struct SDL_Window;

namespace Engine::Gl {

/// An OpenGL ES 3.0 context, current for as long as it lives.
class Context {
public:
    /// To be called before a window is created for a context.
    static void RequestAttributes();

    /// Without a window it draws off screen, and needs no display. Throws NotSupportedError.
    explicit Context(SDL_Window* window);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { Release(); }

    Base::Vec2i GetWindowSize() const;
    void SwapBuffers() const;

private:
    void OpenHiddenWindow();
    void Release();

    SDL_Window* window;
    bool ownsWindow = false;
    bool startedVideo = false;
    void* context = nullptr;
};

}  // namespace Engine::Gl
