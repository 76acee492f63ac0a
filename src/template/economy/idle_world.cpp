/*
 * Looks up the world on each call, falling back on one shared inert instance.
 */
#include "template/economy/idle_world.h"

#include "engine/core/services.h"

namespace Template {

const IdleWorld& IdleWorld::Get() {
    static const IdleWorld empty;
    const auto* world = Engine::FindService<IdleWorld>();
    return world ? *world : empty;
}

}  // namespace Template
