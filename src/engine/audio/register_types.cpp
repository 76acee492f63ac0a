/*
 * Enters the sound assets and components in the caller's registry, each under a text name equal to
 * its class name, so renaming a class leaves its registered name alone.
 */
#include "engine/audio/register_types.h"

#include "base/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes(Base::TypeRegistry& types) {
    types.Add<AudioClip>("AudioClip");
    types.Add<AudioMixer>("AudioMixer");
    types.Add<AudioMixerGroup>("AudioMixerGroup");
    types.Add<AudioListener>("AudioListener");
    types.Add<AudioSource>("AudioSource");
}

}  // namespace Engine
