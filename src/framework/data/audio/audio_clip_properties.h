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

/// A music track, whose volume a mixer parameter of its own sets.
struct MusicAudioClipProperties : AudioClipProperties {
    static void Describe(Base::TypeBuilder<MusicAudioClipProperties>& type);

    MusicAudioClipProperties() = default;
    explicit MusicAudioClipProperties(std::string name) : AudioClipProperties(std::move(name), 1.0f, false) {}

    std::string exposedVolumeParameter;
    /// In decibels, while the music plays normally.
    float regularVolumeValue = 0.0f;
};

}  // namespace Quorbit::AudioManagement
