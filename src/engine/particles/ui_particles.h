#pragma once

#include "engine/canvas/graphic.h"
#include "engine/particles/particle_system.h"

namespace Engine {

/// Draws the particle system on its object as part of a canvas, flat and in the canvas's units. It takes no touches.
class UiParticles final : public Graphic {
public:
    static void Describe(Base::TypeBuilder<UiParticles>& type);

    Handle<ParticleSystem> GetParticleSystem() const { return GetComponent<ParticleSystem>(); }

protected:
    void Awake() override;
    void OnPopulateMesh(DrawList& target) override;
};

}  // namespace Engine
