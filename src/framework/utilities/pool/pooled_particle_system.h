#pragma once

#include "engine/core/component.h"
#include "framework/utilities/pool/pooled_object.h"

namespace Template {

/// A particle effect that returns to the pool once its longest system has played.
class PooledParticleSystem : public Engine::Component, public IPooledObject {
public:
    void Reuse(Engine::Handle<Engine::GameObject> prefab) override;
    void Recycle() override;

protected:
    void Awake() override;

private:
    float totalDuration = 0;
};

}  // namespace Template
