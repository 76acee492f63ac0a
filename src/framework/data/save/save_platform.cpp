/*
 * Passes the requests of a platform adapter on to the store, which keeps the stored flag, runs the
 * routines and receives the games that are found.
 */
#include "framework/data/save/save_platform.h"

#include "framework/data/save/template_save_game_manager.h"

namespace Template {

Engine::Handle<Quorbit::ExecutionManager> SavePlatform::GetExecutionManager() const {
    return manager->GetExecutionManager();
}

bool SavePlatform::GetStored() const {
    return manager->GetPlatformStored();
}

void SavePlatform::SetStored() {
    manager->SetPlatformStored(true);
}

Engine::RoutineHandle SavePlatform::StartRoutine(Engine::Routine routine) {
    return manager->StartRoutine(std::move(routine));
}

// Goes through the handle alone; the store is not asked.
void SavePlatform::StopRoutine(const Engine::RoutineHandle& routine) {
    routine.Stop();
}

void SavePlatform::LoadedSaveGame(std::shared_ptr<SaveGame> game) {
    manager->LoadedSaveGame(std::move(game));
}

}  // namespace Template
