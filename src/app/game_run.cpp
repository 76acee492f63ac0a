/*
 * Puts the game together on top of a machine, steps it, and shuts it down so that what it stored
 * reaches the disk. GameSetup completes the machine and opens the preferences; GameRun then
 * registers the types, provides the services and loads the first scene. Pausing and quitting both
 * end in FinishWriting.
 */
#include "app/game_run.h"

#include "app/build_info.h"
#include "app/register_types.h"
#include "base/errors.h"
#include "base/type_registry.h"
#include "engine/core/content_files.h"
#include "engine/core/machine/thread_pool.h"
#include "engine/core/scene.h"
#include "game/world/idle_world_adapter.h"
#include "platform/desktop/desktop_services.h"
#include "screens/main_menu/idle_screen_presenter.h"

namespace App {
namespace {

/// The preferences go first, so that a slow job cannot keep the save from the disk.
void FinishWriting() {
    Engine::Service<Engine::Preferences>().Flush();
    Engine::Service<Engine::ThreadPool>().FinishJobs();
}

}  // namespace

GameSetup::GameSetup(Engine::Machine baseMachine, const LaunchOptions& options) : machine(std::move(baseMachine)) {
    machine.application.productName = BuildInfo::ProductName;
    machine.application.version = BuildInfo::Version;
    // Resolved against the working folder of this moment, so a later change of it cannot move the
    // game's folders.
    machine.application.contentFolder = std::filesystem::absolute(options.contentFolder);
    machine.application.dataFolder = std::filesystem::absolute(options.dataFolder);
    machine.screen.SetSize(options.width, options.height);
    // Uses the data folder set above, so it has to stay after that line.
    machine.preferences = std::make_shared<Engine::Preferences>(machine.application.dataFolder);
}

GameRun::GameRun(const GameSetup& setup) {
    const Engine::Application::Facts& application = setup.machine.application;
    RegisterTypes(Base::GetTypes());
    Engine::ProvideMachine(setup.machine);
    if (setup.audioOutput) Engine::Provide(setup.audioOutput);
    Platform::ProvideDesktopServices({.dataFolder = application.dataFolder,
                                      .packageName = application.identifier,
                                      .launchLink = setup.launchLink,
                                      .localeName = setup.localeName,
                                      .mayOpenLinks = setup.mayOpenLinks});
    Template::IdleScreenPresenter::Provide();
    Game::IdleWorldAdapter::Provide();
    // What the game stores on hearing of the quit is then safe, whatever happens while it is torn down.
    runtime.Quitting.Connect([] { Engine::Service<Engine::Preferences>().Flush(); }).Detach();

    Engine::GetContentFiles().AddFolder(application.contentFolder);
    if (!Engine::GetScenes().Load(FirstScene)) {
        // A constructor that throws gets no destructor call, so Quit does not run here; only the
        // runtime member is destroyed.
        throw Base::ContentError("There is no scene '{}' in '{}'", FirstScene, application.contentFolder.string());
    }
}

void GameRun::Step(double realSeconds) {
    runtime.Step(realSeconds);
    // Looked at after the step, so the frame that asks for the quit still runs to its end.
    if (Engine::Service<Engine::Application>().IsQuitRequested()) Quit();
}

void GameRun::SetPaused(bool paused) {
    runtime.SetPaused(paused);
    // Comes after the runtime has been paused, so that what the game stores in response is written
    // too.
    if (paused) FinishWriting();
}

void GameRun::Quit() {
    // The destructor calls this as well, so a run that has already quit must stop here.
    if (HasQuit()) return;
    runtime.Quit();
    // Catches what was stored during the teardown, after the flush made on Quitting.
    FinishWriting();
}

}  // namespace App
