/*
 * Plays interface clips on audio sources added to the manager's own object, reusing a source once
 * it has fallen silent. Each playback acquires a listener and a source, then wraps the source in a
 * Sound that goes to the caller and stays in the map under that source. Changes of volume or mixer
 * group reach running sounds through the map. After a scene load, the next playback looks for a
 * listener afresh.
 */
#include "ui/widgets/ui_sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace Quorbit::Ui {

// One playback as its caller sees it. With no source, from the start or after Clear, it reports
// that it is not playing and merely remembers its volume.
class UiSoundManager::Sound final : public ISound {
public:
    Sound() = default;
    Sound(UiSoundManager& owner, Engine::Handle<Engine::AudioSource> playingOn) : manager(&owner), source(playingOn) {}

    void Stop() override {
        if (source) source->Stop();
        Clear();
    }
    bool IsPlaying() const override { return source && source->IsPlaying(); }
    float GetVolume() const override { return volume; }
    void SetVolume(float value) override {
        volume = value;
        // The two volumes multiply: 0.5 here under a manager volume of 0.4 gives 0.2. The source
        // check also keeps a default-built Sound from reaching through its unset manager.
        if (source) source->SetVolume(volume * manager->GetVolume());
    }
    void Clear() { source = nullptr; }

private:
    Engine::Handle<UiSoundManager> manager;
    Engine::Handle<Engine::AudioSource> source;
    float volume = 1.0f;
};

void UiSoundManager::ButtonSoundData::Describe(Base::TypeBuilder<ButtonSoundData>& type) {
    type.Field("sound", &ButtonSoundData::sound).Field("clip", &ButtonSoundData::clip);
}

void UiSoundManager::Describe(Base::TypeBuilder<UiSoundManager>& type) {
    type.Extends<Manager>()
        .Field("buttonSoundList", &UiSoundManager::buttonSoundList)
        .Field("outputAudioMixerGroup", &UiSoundManager::outputAudioMixerGroup)
        .Field("volume", &UiSoundManager::volume);
}

void UiSoundManager::OnInitialise() {
    Manager::OnInitialise();
    for (const auto& [sound, clip] : buttonSoundList) {
        if (clip) SetButtonSound(sound, clip);
    }
    Engine::GetScenes().SceneLoaded.Add(this, &UiSoundManager::OnSceneLoaded);
}

void UiSoundManager::OnShutdown() {
    // Stopping first makes each Sound let go of its source, so one that a caller still holds has
    // no destroyed source to reach.
    StopAll();
    for (const auto& [source, sound] : audioSourceMap) Engine::Destroy(source);
    audioSourceMap.Clear();
    Engine::GetScenes().SceneLoaded.RemoveAll(this);
    Manager::OnShutdown();
}

std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(ButtonSound buttonSound, float soundVolume) {
    const auto* clip = buttonClipMap.Find(buttonSound);
    return clip && *clip ? Play(*clip, soundVolume) : std::make_shared<Sound>();
}

std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(Engine::Handle<Engine::AudioClip> audioClip,
                                                             float soundVolume) {
    if (!soundEnabled) return std::make_shared<Sound>();
    AcquireListener();

    const auto source = AcquireSource();
    source->SetOutputGroup(outputAudioMixerGroup);
    source->SetClip(audioClip);
    source->Play();

    const auto sound = std::make_shared<Sound>(*this, source);
    sound->SetVolume(soundVolume);
    audioSourceMap.Set(source, sound);
    return sound;
}

Engine::Handle<Engine::AudioSource> UiSoundManager::AcquireSource() {
    for (const auto& [source, sound] : audioSourceMap) {
        if (source->IsPlaying()) continue;
        // An earlier caller may still hold this Sound. Cut loose, it cannot stop the clip that
        // plays here next or change its volume.
        sound->Clear();
        return source;
    }
    const auto source = GetGameObject().AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// Keeps the known listener while it is enabled, else takes the first enabled one found, and adds
// one only when there is none.
void UiSoundManager::AcquireListener() {
    if (audioListener && audioListener->IsEnabled()) return;
    const auto listeners = Engine::GetScenes().FindComponents<Engine::AudioListener>();
    const auto found = std::ranges::find_if(listeners, [](const auto& listener) { return listener->IsEnabled(); });
    if (found != listeners.end()) {
        audioListener = *found;
    } else {
        audioListener = privateAudioListener = GetGameObject().AddComponent<Engine::AudioListener>();
    }
}

void UiSoundManager::OnSceneLoaded(Engine::Handle<Engine::Scene>) {
    // The loaded scene may bring a listener of its own, so the private one goes and the next Play
    // searches again.
    Engine::DestroyImmediate(privateAudioListener);
    audioListener = nullptr;
}

void UiSoundManager::StopAll() {
    for (const auto& [source, sound] : audioSourceMap) sound->Stop();
}

void UiSoundManager::SetButtonSound(ButtonSound buttonSound, Engine::Handle<Engine::AudioClip> audioClip) {
    buttonClipMap.Set(buttonSound, audioClip);
}

void UiSoundManager::SetOutputAudioMixerGroup(Engine::Handle<Engine::AudioMixerGroup> audioMixerGroup) {
    outputAudioMixerGroup = audioMixerGroup;
    for (const auto& [source, sound] : audioSourceMap) source->SetOutputGroup(audioMixerGroup);
}

void UiSoundManager::SetVolume(float value) {
    volume = value;
    // Giving each sound its own volume again multiplies it by the new manager volume.
    for (const auto& [source, sound] : audioSourceMap) sound->SetVolume(sound->GetVolume());
}

}  // namespace Quorbit::Ui
