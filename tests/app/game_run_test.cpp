/*
 * Checks that a running game writes its preferences to disk by itself, both on a pause and on
 * quitting. A small scene holds one component that stores a key at each event, and the tests then
 * look for those keys in the saved file. Since the component never flushes, a key found there was
 * saved by the game.
 */
#include "app/game_run.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/type_registry.h"
#include "engine/core/component.h"
#include "support/base/paths.h"

namespace App {
namespace {

using testing::HasSubstr;

/// Stores a preference at each turn of the game's life, and never flushes.
class Diarist : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Diarist>& type) { type.Extends<Engine::Component>(); }

protected:
    void OnApplicationPause(bool) override { Note("paused"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroyed"); }

private:
    static void Note(const char* key) { Engine::Service<Engine::Preferences>().SetInt(key, 1); }
};

class GameRunTest : public testing::Test {
protected:
    GameRunTest() {
        // The type must be registered and the scene written before the game is built, because the
        // scene refers to the component by name.
        Base::GetTypes().Add<Diarist>("Diarist");
        Base::WriteFileAtomically(folder.GetPath() / "scenes/Boot.jsonc",
                                  R"({ "objects": [{ "name": "A", "components": { "Diarist": {} } }] })");
        game.emplace(GameSetup({}, {.dataFolder = folder.GetPath(), .contentFolder = folder.GetPath()}));
    }

    std::string ReadSave() const { return Base::ReadFile(folder.GetPath() / "preferences.json"); }

    Testing::TemporaryFolder folder;
    std::optional<GameRun> game;
};

TEST_F(GameRunTest, WhatIsStoredDuringAPauseIsOnDiskAfterIt) {
    game->SetPaused(true);
    EXPECT_THAT(ReadSave(), HasSubstr("paused"));
}

TEST_F(GameRunTest, TheGameCanEndItselfAndAllThatItStoresOnTheWayIsSaved) {
    Engine::Service<Engine::Application>().Quit();
    game->Step(0.01);

    // The game object still exists here, so both keys were saved within the step and not by its
    // destructor.
    EXPECT_TRUE(game->HasQuit());
    EXPECT_THAT(ReadSave(), testing::AllOf(HasSubstr("quit"), HasSubstr("destroyed")));
}

}  // namespace
}  // namespace App
