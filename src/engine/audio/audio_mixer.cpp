/*
 * Turns group volumes in decibels into linear gain along the chain of parents, and finds a mixer's
 * groups by name or by the name they are exposed under. Both searches walk the mixer's parts and
 * pass over those that are not groups. GetGain follows the parents recursively, so the chain must
 * end; this is checked after loading.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <unordered_set>

#include "base/text.h"

namespace Engine {

void AudioMixerGroup::Describe(Base::TypeBuilder<AudioMixerGroup>& type) {
    type.Extends<Asset>()
        .Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("exposedAs", &AudioMixerGroup::exposedAs);
}

void AudioMixerGroup::OnAfterDeserialise() {
    std::unordered_set<const AudioMixerGroup*> seen;
    for (const AudioMixerGroup* group = this; group; group = group->parent.Get()) {
        // A failed insert means the group was met before. It also catches a circle further up that
        // does not contain this group.
        if (!seen.insert(group).second) throw Base::ArgumentError("'parent' leads round in a circle");
    }
}

float AudioMixerGroup::GetGain() const {
    constexpr float DecibelsPerDecade = 20.0f;
    if (volume <= SilentVolume) return 0.0f;
    // Decibels add up along the chain, so factors multiply: -20 gives 0.1, and under a parent at
    // -20 the result is 0.01. A silent group anywhere above makes the whole product 0.
    return std::pow(10.0f, volume / DecibelsPerDecade) * (parent ? parent->GetGain() : 1.0f);
}

std::vector<Handle<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view text) const {
    std::vector<Handle<AudioMixerGroup>> groups;
    for (const Handle<Asset>& part : GetParts()) {
        const auto group = part.As<AudioMixerGroup>();
        if (group && Base::Contains(group->GetName(), text)) groups.push_back(group);
    }
    return groups;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Handle<AudioMixerGroup> group = FindExposed(parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Handle<AudioMixerGroup> group = FindExposed(parameter);
    if (group) group->volume = decibels;
    return static_cast<bool>(group);
}

Handle<AudioMixerGroup> AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Handle<Asset>& part : GetParts()) {
        const auto group = part.As<AudioMixerGroup>();
        // A group that is not exposed has an empty name here, so an empty parameter must be
        // refused or it would match such a group.
        if (group && !parameter.empty() && group->exposedAs == parameter) return group;
    }
    return nullptr;
}

}  // namespace Engine
