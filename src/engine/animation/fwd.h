#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to animation's components and assets, or take or give them.
namespace Engine {

class AnimatedComponent;
class AnimationClip;
class Animator;
class AnimatorController;
class AnimatorOverrideController;
class ClipPlayer;
class Poser;
class StateBehaviour;

}  // namespace Engine
