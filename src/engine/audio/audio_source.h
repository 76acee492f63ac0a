#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time. It keeps unscaled game time, so it behaves the same with and without a sound device.
/// Volumes apply to what is playing; the clip, the pitch and looping, from the next Play.
class AudioSource : public Component {
public:
    static void Describe(Base::TypeBuilder<AudioSource>& type);

    /// Starts the clip from its beginning. Does nothing more than stop without a clip, or while disabled.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void Stop();
    /// Also while it waits out a delay.
    bool IsPlaying() const;

    Handle<AudioClip> GetClip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Handle<AudioClip> value);
    float GetVolume() const { return volume; }
    void SetVolume(float value) { volume = Base::Clamp01(value); }
    float GetPitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool GetPlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Kept for callers: sounds are heard alike wherever they are.
    float GetSpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = Base::Clamp01(value); }
    Handle<AudioMixerGroup> GetOutputGroup() const { return outputGroup; }
    void SetOutputGroup(Handle<AudioMixerGroup> value) { outputGroup = value; }

protected:
    void OnEnable() override;
    /// Sound starts here, so that a volume set just after Play is heard from the first sample.
    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    struct Playback {
        double startTime = 0.0;
        double endTime = 0.0;
        float pitch = 1.0f;
        bool loop = false;
        std::optional<IAudioOutput::Voice> voice;
        float gain = 0.0f;
    };

    float GetGain() const;

    Handle<AudioClip> clip;
    Handle<AudioMixerGroup> outputGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    bool loop = false;
    bool playOnAwake = true;

    std::optional<Playback> playback;
};

}  // namespace Engine
