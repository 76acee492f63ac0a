#include "framework/utilities/pool/pooled_particle_system.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "framework/utilities/pool/pool.h"

namespace Template {

void PooledParticleSystem::Awake() {
    for (const auto& system : GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::Include)) {
        totalDuration = std::max(totalDuration, system->GetDuration());
    }
}

void PooledParticleSystem::Reuse(Engine::Handle<Engine::GameObject>) {
    CallAfter(totalDuration, [this] { Pool::Recycle(this); });
}

void PooledParticleSystem::Recycle() {
    // One that is given back early must not give itself back a second time.
    CancelTimedCalls();
    GetGameObject().SetActive(false);
}

}  // namespace Template
