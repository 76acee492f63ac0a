/*
 * Adds the five animation types to the registry the caller passes in, each under a name equal to
 * its class name.
 */
#include "engine/animation/register_types.h"

#include "base/type_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace Engine {

void RegisterAnimationTypes(Base::TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip")
        .Add<Animator>("Animator")
        .Add<AnimatorController>("AnimatorController")
        .Add<AnimatorOverrideController>("AnimatorOverrideController")
        .Add<ClipPlayer>("ClipPlayer");
}

}  // namespace Engine
