#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/runtime/fwd.h"

namespace Template {

class SaveGame;
class TemplateSaveGameManager;

/// Somewhere else that saves are kept, such as a cloud. It announces the games that it finds there to the store.
class ISavePlatform {
public:
    virtual ~ISavePlatform() = default;

    virtual void Initialise() = 0;
    virtual void Shutdown() = 0;
    virtual void Store(const std::string& contents) = 0;
    /// The player has taken or refused the game that was announced.
    virtual void LoadComplete() = 0;
    virtual void Delete() = 0;
};

/// For a game whose saves stay on the device.
class EmptySavePlatform final : public ISavePlatform {
public:
    void Initialise() override {}
    void Shutdown() override {}
    void Store(const std::string&) override {}
    void LoadComplete() override {}
    void Delete() override {}
};

/// What the adapter of a real platform builds on.
class SavePlatform : public ISavePlatform {
protected:
    explicit SavePlatform(Engine::Handle<TemplateSaveGameManager> store) : manager(store) {}

    Engine::Handle<TemplateSaveGameManager> GetManager() const { return manager; }
    Engine::Handle<Quorbit::ExecutionManager> GetExecutionManager() const;

    /// Whether this device has ever put a save on the platform.
    bool GetStored() const;
    void SetStored();

    // The routines run on the store.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    void StopRoutine(const Engine::RoutineHandle& routine);

    void LoadedSaveGame(std::shared_ptr<SaveGame> game);

private:
    Engine::Handle<TemplateSaveGameManager> manager;
};

}  // namespace Template
