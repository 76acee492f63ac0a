#pragma once

#include "engine/core/asset.h"

namespace Engine {

/// A volume control for the sources that play into it, and for the groups below it.
class AudioMixerGroup : public Asset {
public:
    /// At or below this many decibels a group is silent.
    static constexpr float SilentVolume = -80.0f;

    static void Describe(Base::TypeBuilder<AudioMixerGroup>& type);

    /// The factor that this group and those above it apply together.
    float GetGain() const;

protected:
    void OnAfterDeserialise() override;

private:
    friend class AudioMixer;

    Handle<AudioMixerGroup> parent;
    /// In decibels.
    float volume = 0.0f;
    /// The name under which the mixer exposes the volume.
    std::string exposedAs;
};

/// A tree of groups, which are its parts.
class AudioMixer : public Asset {
public:
    /// The groups whose name holds the text, in their order.
    std::vector<Handle<AudioMixerGroup>> FindMatchingGroups(std::string_view text) const;

    /// In decibels; none for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// False for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);

private:
    Handle<AudioMixerGroup> FindExposed(std::string_view parameter) const;
};

}  // namespace Engine
