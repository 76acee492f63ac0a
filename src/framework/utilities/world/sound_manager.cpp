/*
 * Keeps the current manager in shared engine state, which Awake fills when it finds none there.
 */
#include "framework/utilities/world/sound_manager.h"

namespace Game {
namespace {

struct CurrentSoundManager {
    Engine::Handle<SoundManager> instance;
};

}  // namespace

void SoundManager::Describe(Base::TypeBuilder<SoundManager>& type) {
    type.Extends<Component>()
        .Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange);
}

Engine::Handle<SoundManager> SoundManager::GetCurrent() {
    return Engine::Shared<CurrentSoundManager>().instance;
}

void SoundManager::Awake() {
    if (GetCurrent()) {
        // The whole object goes, with its other components, and the current manager stays as it
        // was.
        Engine::Destroy(&GetGameObject());
    } else {
        Engine::Shared<CurrentSoundManager>().instance = this;
    }
}

}  // namespace Game
