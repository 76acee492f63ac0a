#include "engine/render/gl/context.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "base/errors.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is gone, the leak checker takes the tables that it held for leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Engine::Gl {
namespace {

/// Mesa's libraries keep memory in globals that they never free, so each time they are unloaded that memory leaks.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<decltype(libraries)*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& name : libraries) {
        const bool isDriver = name.ends_with("_dri.so") || name.find("/libEGL") != std::string::npos;
        if (isDriver) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

void Context::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Context::Context(SDL_Window* window) : window(window) {
    if (!window) OpenHiddenWindow();
    if (this->window) context = SDL_GL_CreateContext(this->window);
    if (!context) {
        const std::string reason = SDL_GetError();
        Release();
        throw Base::NotSupportedError("Cannot draw with OpenGL ES 3.0: {}", reason);
    }
    KeepDriverLoaded();
    if (!ownsWindow) SDL_GL_SetSwapInterval(1);
}

Base::Vec2i Context::GetWindowSize() const {
    Base::Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Context::SwapBuffers() const {
    SDL_GL_SwapWindow(window);
}

void Context::OpenHiddenWindow() {
    if (!SDL_GetCurrentVideoDriver()) {
        // Interrupting a program that merely takes screenshots must still end it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        startedVideo = SDL_VideoInit("offscreen") == 0;
        if (!startedVideo) return;
    }
    RequestAttributes();
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ownsWindow = window != nullptr;
}

void Context::Release() {
    if (context) SDL_GL_DeleteContext(context);
    if (ownsWindow) SDL_DestroyWindow(window);
    if (startedVideo) SDL_VideoQuit();
}

}  // namespace Engine::Gl
