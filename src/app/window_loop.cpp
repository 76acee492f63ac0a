#include "app/window_loop.h"

#include <thread>

#include <SDL.h>

#include "app/quit_signals.h"
#include "engine/render/graphics.h"

namespace App {
namespace {

using Seconds = std::chrono::duration<double>;

/// How often a minimised game wakes to look at its events and for a signal. It sleeps rather than waiting for an
/// event, since waiting keeps the processor busy with the video drivers that cannot wait, such as the offscreen one.
constexpr std::chrono::milliseconds PausedSleep(50);
/// A frame shorter than this share of the display's was not held back by vsync, and is made up by sleeping.
constexpr double ShortestFrameShare = 0.9;

GameSetup WithSizeOf(const Window& window, GameSetup setup) {
    const Base::Vec2i size = window.GetPixelSize();
    setup.machine.screen.SetSize(size.x, size.y);
    return setup;
}

}  // namespace

WindowLoop::WindowLoop(const GameSetup& setup)
    : window(setup.machine.application.productName, setup.machine.screen.GetSize()),
      game(WithSizeOf(window, setup)),
      windowInput(Engine::Service<Engine::Input>()) {
    Engine::Shared<Engine::Graphics>().ShowIn(window.GetNative());
    FollowWindowSize();
}

void WindowLoop::Run() {
    lastFrame = Timer::now();
    while (!game.HasQuit() && !WasQuitSignalled()) {
        if (game.IsPaused()) {
            std::this_thread::sleep_for(PausedSleep);
        } else {
            RunFrame();
        }
        HandleEvents();
    }
    game.Quit();
}

void WindowLoop::HandleEvents() {
    for (SDL_Event event; !game.HasQuit() && SDL_PollEvent(&event);) Handle(event);
}

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return game.Quit();
    if (event.type != SDL_WINDOWEVENT) return windowInput.Handle(event);

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return windowInput.ReleaseAll();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowWindowSize();
    }
}

void WindowLoop::SetMinimised(bool minimised) {
    if (minimised == game.IsPaused()) return;
    windowInput.ReleaseAll();
    game.SetPaused(minimised);
    lastFrame = Timer::now();  // Time spent away is no frame's.
}

void WindowLoop::RunFrame() {
    const Timer::time_point start = Timer::now();
    const double seconds = Seconds(start - std::exchange(lastFrame, start)).count();

    windowInput.Update(static_cast<float>(seconds));
    game.Step(seconds);
    FollowTextEntry();
    std::this_thread::sleep_until(start + Seconds(ShortestFrameShare / window.GetRefreshRate()));
}

void WindowLoop::FollowWindowSize() {
    const Base::Vec2i pixels = window.GetPixelSize();
    Engine::Service<Engine::Screen>().SetSize(pixels.x, pixels.y);
    windowInput.SetSize(window.GetSize(), pixels);
}

void WindowLoop::FollowTextEntry() {
    const bool wanted = Engine::Service<Engine::Input>().IsTextEntryActive();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace App
