#pragma once

#include <string>

#include "game/world/game_idle_template_initialiser.h"
#include "game/world/idle_game_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {

/// The whole game, on the small content in tests/content/game. Replace any of its files first, and then boot:
///
///     SetWorld(R"([{ "name": "Camp", "components": { "BuildingsController": {} } }])");
///     SetRows("Data/balance", R"("MetaDataStorageIdleAreasList": [ ... ])");
///     AddContent("configuration/runtimeconfiguration", "...");
///     Boot();
///     GetGame().GetCurrency();
class GameTest : public FrameworkTest {
protected:
    GameTest();

    /// The root objects of the asset scene.
    void SetWorld(const std::string& objectsJson) { AddScene("World", objectsJson); }
    /// Lays fields over those of one of the fixture's files, in the way that "from" does.
    void ChangeContent(const std::string& path, const std::string& fieldsJson);
    /// Replaces the rows of these classes in one of the fixture's sheets, and keeps the others.
    void SetRows(const std::string& sheetPath, const std::string& rowsByClassJson);

    /// Loads the first scene, and steps until the splash has gone. Throws when it stays.
    void Boot();
    /// Only loads the first scene.
    void BeginBoot();
    /// Restarts within this run, by way of the scene "Restart".
    void Restart();
    /// Quits, and boots a new run from the same preferences that many seconds later.
    void Reload(double secondsAway = 0);
    /// Quits, and begins a new run without booting it.
    void QuitToNewRun();
    /// Goes to the background, and comes back that many seconds later.
    void GoAway(double seconds);
    void AwaitReady();

    /// None in the middle of a restart.
    static Engine::Handle<Game::GameIdleTemplateInitialiser> GetInitialiser();
    static Game::IdleGameManager& GetGame() { return *GetInitialiser()->GetGameManager(); }
    static Template::TemplateSaveGameManager& GetSave() { return *GetInitialiser()->GetTemplateSaveGameManager(); }
    template <class T>
    static Engine::Handle<T> GetManager() {
        return GetInitialiser()->GetManager<T>();
    }
};

}  // namespace Testing
