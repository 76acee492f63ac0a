/*
 * Registers the fields of both kinds of clip properties with the type builder, each under the name
 * of its member.
 */
#include "framework/data/audio/audio_clip_properties.h"

namespace Quorbit::AudioManagement {

void AudioClipProperties::Describe(Base::TypeBuilder<AudioClipProperties>& type) {
    using Self = AudioClipProperties;
    type.Field("clipName", &Self::clipName)
        .Field("playOnAwake", &Self::playOnAwake)
        .Field("looped", &Self::looped)
        .Field("volume", &Self::volume)
        .Field("spatialBlend", &Self::spatialBlend)
        .Field("releaseClipOnCancel", &Self::releaseClipOnCancel)
        .Field("audioMixer", &Self::audioMixer)
        .Field("audioMixerGroup", &Self::audioMixerGroup);
}

void MusicAudioClipProperties::Describe(Base::TypeBuilder<MusicAudioClipProperties>& type) {
    // The eight fields of the base come in through Extends, so a field added to
    // AudioClipProperties needs no second entry here.
    type.Extends<AudioClipProperties>()
        .Field("exposedVolumeParameter", &MusicAudioClipProperties::exposedVolumeParameter)
        .Field("regularVolumeValue", &MusicAudioClipProperties::regularVolumeValue);
}

}  // namespace Quorbit::AudioManagement
