#pragma once

#include <memory>
#include <vector>

#include "framework/runtime/managers/manager.h"
#include "ui/model/button_sound.h"

namespace Engine {
class AudioClip;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace Quorbit::Ui {

/// Plays the UI's short sounds, on as many sources of its own as have ever sounded at once.
class UiSoundManager : public Manager {
public:
    using ButtonSound = Ui::ButtonSound;

    /// Does nothing once its source has been given to another sound, or when it never had one.
    class ISound {
    public:
        virtual ~ISound() = default;

        virtual void Stop() = 0;
        virtual bool IsPlaying() const = 0;
        virtual float GetVolume() const = 0;
        virtual void SetVolume(float value) = 0;
    };

    struct ButtonSoundData {
        static void Describe(Base::TypeBuilder<ButtonSoundData>& type);

        ButtonSound sound = ButtonSound::None;
        Engine::Handle<Engine::AudioClip> clip;
    };

    static void Describe(Base::TypeBuilder<UiSoundManager>& type);

    // Never null.
    std::shared_ptr<ISound> Play(ButtonSound buttonSound, float soundVolume = 1.0f);
    std::shared_ptr<ISound> Play(Engine::Handle<Engine::AudioClip> audioClip, float soundVolume = 1.0f);
    void StopAll();

    void SetButtonSound(ButtonSound buttonSound, Engine::Handle<Engine::AudioClip> audioClip);
    void SetOutputAudioMixerGroup(Engine::Handle<Engine::AudioMixerGroup> audioMixerGroup);

    float GetVolume() const { return volume; }
    void SetVolume(float value);
    bool IsSoundEnabled() const { return soundEnabled; }
    /// Switching it off lets the sounds that are playing finish.
    void SetSoundEnabled(bool value) { soundEnabled = value; }

protected:
    void OnInitialise() override;
    void OnShutdown() override;

private:
    class Sound;

    Engine::Handle<Engine::AudioSource> AcquireSource();
    void AcquireListener();
    void OnSceneLoaded(Engine::Handle<Engine::Scene> scene);

    std::vector<ButtonSoundData> buttonSoundList;
    Base::OrderedMap<ButtonSound, Engine::Handle<Engine::AudioClip>> buttonClipMap;
    Base::OrderedMap<Engine::Handle<Engine::AudioSource>, std::shared_ptr<Sound>> audioSourceMap;
    Engine::Handle<Engine::AudioListener> audioListener;
    Engine::Handle<Engine::AudioListener> privateAudioListener;
    Engine::Handle<Engine::AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1.0f;
    bool soundEnabled = true;
};

}  // namespace Quorbit::Ui
