/*
 * Records each playing of a clip as start and end times on the unscaled clock and lets the device
 * follow. PlayDelayed only stores a Playback; LateUpdate opens its voice once the start time has
 * come and then passes on gain changes. Stop ends the voice and drops the record, and PlayDelayed,
 * SetClip and OnDisable go through it too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 3.0f;

}  // namespace

void AudioSource::Describe(Base::TypeBuilder<AudioSource>& type) {
    type.Extends<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip || !IsEnabled() || !GetGameObject().IsActiveInHierarchy()) return;
    // The lower bound also keeps the division below away from zero and negative rates: a pitch of
    // 0 plays at 0.1. A 3-second clip at pitch 1.5 ends 2 seconds after its start.
    const float rate = Base::Clamp(pitch, LowestPitch, HighestPitch);
    const double start = Time::GetUnscaledTime() + std::max(seconds, 0.0f);
    playback = Playback{.startTime = start, .endTime = start + clip->GetLength() / rate, .pitch = rate, .loop = loop};
}

void AudioSource::Stop() {
    IAudioOutput* output = FindService<IAudioOutput>();
    if (output && playback && playback->voice) output->Stop(*playback->voice);
    playback.reset();
}

bool AudioSource::IsPlaying() const {
    // A finished playback stays recorded, so the end time decides, except for a loop, which runs
    // until Stop.
    return playback && clip && (playback->loop || Time::GetUnscaledTime() < playback->endTime);
}

void AudioSource::SetClip(Handle<AudioClip> value) {
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    // A clip that has gone ends the playback first, so the code below can use the clip without a
    // check.
    if (!clip) Stop();
    IAudioOutput* output = FindService<IAudioOutput>();
    if (!playback || !output || Time::GetUnscaledTime() < playback->startTime) return;

    const float gain = GetGain();
    if (!playback->voice) {
        playback->voice = output->Play(clip->GetSamples(), gain, playback->pitch, playback->loop);
    } else if (gain != playback->gain) {
        output->SetGain(*playback->voice, gain);
    }
    playback->gain = gain;
}

void AudioSource::OnApplicationPause(bool paused) {
    IAudioOutput* output = FindService<IAudioOutput>();
    if (output && playback && playback->voice) output->SetPaused(*playback->voice, paused);
}

float AudioSource::GetGain() const {
    return Base::Clamp01(volume * AudioListener::GetVolume() * (outputGroup ? outputGroup->GetGain() : 1.0f));
}

}  // namespace Engine
