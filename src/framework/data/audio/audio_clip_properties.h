#pragma once

#include <string>
#include <utility>

#include "base/type_builder.h"
#include "engine/audio/audio_mixer.h"

namespace Quorbit::AudioManagement {

/// A clip, by its asset name, and how to play it.
struct AudioClipProperties {
    static void Describe(Base::TypeBuilder<AudioClipProperties>& type);

    AudioClipProperties() = default;
    AudioClipProperties(std::string name, float blend, bool loops)
        : clipName(std::move(name)), looped(loops), spatialBlend(blend) {}
    virtual ~AudioClipProperties() = default;

    const std::string& GetAudioMixerKey() const { return audioMixer->GetName(); }

    std::string clipName;
    bool playOnAwake = true;
    bool looped = false;
    float volume = 1.0f;
    /// From 0, flat, to 1, positional.
    float spatialBlend = 1.0f;
    bool releaseClipOnCancel = false;
    /// None means the master mixer.
    Engine::Handle<Engine::AudioMixer> audioMixer;
    /// None means the mixer's group for sound effects.
    Engine::Handle<Engine::AudioMixerGroup> audioMixerGroup;
};

}  // namespace Quorbit::AudioManagement
