#pragma once

#include <chrono>

#include "app/game_run.h"
#include "app/window.h"
#include "app/window_input.h"

namespace App {

/// Plays the game in a window, in real time.
class WindowLoop {
public:
    /// Throws when the game cannot be started.
    explicit WindowLoop(const GameSetup& setup);

    /// Returns once the window has been closed, a signal has come or the game has ended itself, and it has saved.
    void Run();

private:
    using Timer = std::chrono::steady_clock;

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void SetMinimised(bool minimised);
    void RunFrame();
    void FollowWindowSize();
    void FollowTextEntry();

    Window window;
    GameRun game;
    WindowInput windowInput;
    Timer::time_point lastFrame = Timer::now();
};

}  // namespace App
