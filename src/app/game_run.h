#pragma once

#include <string>

#include "app/launch_options.h"
#include "engine/audio/audio_output.h"
#include "engine/core/machine/machine.h"
#include "engine/core/runtime.h"

namespace App {

/// What a run is made from.
struct GameSetup {
    /// Completes a machine with what the options say, and opens the preferences in their data folder. Throws when those
    /// cannot be read or are in use.
    GameSetup(Engine::Machine baseMachine, const LaunchOptions& options);

    Engine::Machine machine;
    std::string localeName = "en_US";
    /// The link that the game was started with.
    std::string launchLink;
    bool mayOpenLinks = false;
    /// Without one, the run is silent.
    std::shared_ptr<Engine::IAudioOutput> audioOutput;
};

/// The whole game, put together: the one place that knows every layer. The window and the driver both step this.
class GameRun {
public:
    static constexpr std::string_view FirstScene = "Boot";

    /// Loads the first scene. Throws when the game cannot be started.
    explicit GameRun(const GameSetup& setup);
    ~GameRun() { Quit(); }

    /// Also quits, when the game has asked for that during the frame.
    void Step(double realSeconds);
    /// To the background and back. What the game saves as it goes is on disk when this returns.
    void SetPaused(bool paused);
    /// Saves, and destroys the scenes. Does nothing the second time.
    void Quit();

    bool IsPaused() const { return runtime.IsPaused(); }
    bool HasQuit() const { return runtime.IsQuitting(); }
    /// How many exceptions the engine has caught.
    int GetErrorCount() const { return runtime.GetErrorCount(); }

private:
    Engine::Runtime runtime;
};

}  // namespace App
