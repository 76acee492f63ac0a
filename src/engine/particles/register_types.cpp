/*
 * Adds the particle effect and its canvas counterpart to the registry under their class names.
 */
#include "engine/particles/register_types.h"

#include "base/type_registry.h"
#include "engine/particles/ui_particles.h"

namespace Engine {

void RegisterParticleTypes(Base::TypeRegistry& types) {
    types.Add<ParticleSystem>("ParticleSystem").Add<UiParticles>("UiParticles");
}

}  // namespace Engine
