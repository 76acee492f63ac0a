#pragma once

#include <functional>

#include "app/game_run.h"
#include "base/maths.h"
#include "engine/core/machine/input.h"
#include "template/fwd.h"

namespace Drive {

/// The game as commands see it: stepped in equal frames, as fast as it will go.
class Driver {
public:
    static constexpr double FramesPerSecond = 60;

    explicit Driver(const App::GameSetup& setup) : game(setup) {}

    App::GameRun& GetGame() { return game; }

    /// Throws when the game is paused or has quit, as do the other ways of stepping.
    void Step();
    void StepSeconds(double seconds);
    /// False when the condition still does not hold after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Queues input, and steps until the game has handled all of it.
    void Play(const std::function<void(Engine::Input&)>& queueInput);
    /// A short touch, at a point in the engine's screen space.
    void Tap(Base::Vec2 position);

    /// The initialiser of the scene that started the game, or none when there is no game of the template.
    static Engine::Handle<Template::BaseTemplateInitialiser> FindInitialiser();

    static int ToFrames(double seconds);
    /// From a script's coordinates, which start at the top, to the engine's.
    static Base::Vec2 ToScreen(double x, double y);

private:
    void CheckRunning() const;

    App::GameRun game;
};

}  // namespace Drive
