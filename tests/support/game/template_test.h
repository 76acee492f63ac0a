#pragma once

#include <string>

#include "framework/data/save/template_save_game_manager.h"
#include "support/framework/framework_test.h"
#include "template/game_managers/standalone_game_manager.h"
#include "template/initialisers/standalone_template_initialiser.h"

namespace Testing {

/// The template without an idle economy: the fixture's content in tests/content/game, with a first scene whose
/// initialiser is a StandaloneTemplateInitialiser and an empty asset scene. Change content first, then boot:
///
///     AddContent("configuration/runtimeconfiguration", "...");
///     Boot();
///     GetGame().SetBusy();
class TemplateTest : public FrameworkTest {
protected:
    TemplateTest();

    /// Loads the first scene, and steps until the splash has gone. Throws when it stays.
    void Boot();
    /// Only loads the first scene.
    void BeginBoot();
    void AwaitReady();
    /// Restarts within this run, by way of the scene "Restart".
    void Restart();
    /// Quits, and begins a new run from the same preferences without booting it.
    void QuitToNewRun();
    /// Goes to the background, and comes back that many seconds later.
    void GoAway(double seconds);

    /// None in the middle of a restart.
    static Engine::Handle<Template::StandaloneTemplateInitialiser> GetInitialiser();
    static Game::StandaloneGameManager& GetGame() { return *GetInitialiser()->GetGameManager(); }
    static Template::TemplateSaveGameManager& GetSave() { return *GetInitialiser()->GetTemplateSaveGameManager(); }
    template <class T>
    static Engine::Handle<T> GetManager() {
        return GetInitialiser()->GetManager<T>();
    }
};

}  // namespace Testing
