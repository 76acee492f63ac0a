/*
 * Hands the particle effect on the same object over to a canvas: Awake switches off its drawing in
 * the world, and each change it reports marks this graphic's mesh for rebuilding.
 */
#include "engine/particles/ui_particles.h"

#include "engine/canvas/canvas.h"
#include "engine/core/transform.h"

namespace Engine {

void UiParticles::Describe(Base::TypeBuilder<UiParticles>& type) {
    type.Extends<Graphic>().Mark(Needs<ParticleSystem>());
}

void UiParticles::Awake() {
    Graphic::Awake();
    SetRaycastTarget(false);
    GetParticleSystem()->SetOnCanvas(true);
    GetParticleSystem()->ParticlesChanged.Add(this, &UiParticles::SetVerticesDirty);
}

void UiParticles::OnPopulateMesh(DrawList& target) {
    const Handle<ParticleSystem> particles = GetParticleSystem();
    const Base::Mat4& localToWorld = GetTransform().GetLocalToWorld();
    // The mesh is in this object's space, which takes an inverse matrix, and a scale of 0 on any
    // axis leaves none.
    if (!particles || !GetCanvas() || glm::determinant(localToWorld) == 0.0f) return;
    particles->AppendParticles(target, {.matrix = glm::inverse(localToWorld) * particles->GetParticlesToWorld(),
                                        .tint = GetColor(),
                                        .pixelsPerUnit = GetCanvas()->GetScaleFactor()});
}

}  // namespace Engine
