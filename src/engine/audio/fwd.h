#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to sound components and clips, or take or give them.
namespace Engine {

class AudioClip;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;

}  // namespace Engine
