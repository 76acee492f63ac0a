// Sound by name, music and mixers. The game does not start the AudioManager: no initialiser acquires it, so the play
// requests of UI nodes go unheard.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/data/audio/audio_source_handle.h"
#include "framework/runtime/collections/deferred_dictionary.h"
#include "framework/runtime/managers/manager.h"
#include "framework/runtime/notifications/notification.h"

namespace Quorbit {
struct NotificationPlayAudioClip;
}

namespace Quorbit::AudioManagement {

/// One timed change of a mixer parameter.
class ParameterTransition {
public:
    ParameterTransition(float currentValue, float target, float perSecond)
        : deltaPerSecond(perSecond), targetValue(target), CurrentValue(currentValue) {}

    /// Moves one frame on; true once the target is reached.
    bool Step(float seconds);

    float deltaPerSecond;
    float targetValue;
    Base::Event<> onComplete;
    float CurrentValue;
};

/// The running transitions of one mixer's parameters.
class MixerParameterControl {
public:
    explicit MixerParameterControl(Engine::Handle<Engine::AudioMixer> mixer) : audioMixer(mixer) {}

    Engine::Handle<Engine::AudioMixer> GetMixer() const { return audioMixer; }
    /// Ends the parameter's transition, without its completion, and sets the value now.
    void SetFloat(const std::string& parameter, float value);
    /// Replaces any transition of the parameter, whose completion then never runs.
    std::shared_ptr<ParameterTransition> StartTransition(const std::string& mixerKey, const std::string& parameter,
                                                         float value, float transitionDeltaPerSecond);
    void StopOverridingAll();
    /// Advances every transition by a frame, and throws ArgumentError when the mixer refuses one.
    void Update(float seconds);

private:
    Engine::Handle<Engine::AudioMixer> audioMixer;
    Collections::Generic::DeferredDictionary<std::string, std::shared_ptr<ParameterTransition>> parameterTransitions;
};

/// Plays clips, keeps pools of ready sources and named music, drives mixer parameters, and mutes sound by category
/// for any number of reasons. The player's own choice is kept in the stored preferences.
class AudioManager : public Manager {
public:
    enum class AudioCategory { Sfx, Music, All };

    /// Why a category is muted; it sounds again only when no reason is left.
    class MuteReasons {
    public:
        virtual ~MuteReasons() = default;

        bool IsMuted() const { return !reasons.empty(); }
        virtual bool AddReason(const std::string& reason) { return reasons.Add(reason); }
        virtual bool RemoveReason(const std::string& reason) { return reasons.Remove(reason); }
        bool SetReason(const std::string& reason, bool muted) {
            return muted ? AddReason(reason) : RemoveReason(reason);
        }
        bool IsMutedForReason(const std::string& reason) const { return reasons.Contains(reason); }

    private:
        Base::OrderedSet<std::string> reasons;
    };

    struct MusicSourceInfo {
        Engine::Handle<Engine::GameObject> sourceGameObject;
        std::shared_ptr<MusicAudioClipProperties> clipProperties;
        /// Of the current play; none at first.
        Engine::Handle<IAudioHandle> audioHandle;
    };

    static constexpr std::string_view MasterMixerName = "MasterMixer";
    static constexpr std::string_view MasterMixerGroupName = "Master";
    static constexpr std::string_view MasterSfxMixerGroupName = "MasterSfx";
    static constexpr std::string_view MasterMusicMixerGroupName = "MasterMusic";
    static constexpr std::string_view MasterVolumeParameterKey = "MasterVolume";
    static constexpr std::string_view MasterMusicVolumeParameterKey = "MasterMusicVolume";
    static constexpr std::string_view MasterSfxVolumeParameterKey = "MasterSfxVolume";
    static constexpr float MixerMutedVolume = -80.0f;
    static constexpr float MixerRegularVolume = 0.0f;
    static constexpr std::string_view muteReason = "PlayerPreferences";
    static constexpr std::string_view logCategory = "AudioManager";

    static void Describe(Base::TypeBuilder<AudioManager>& type);

    /// The live audio manager; none before it has initialised and after it has been shut down.
    static Engine::Handle<AudioManager> GetInstance();

    // Playing. Without a parent, the sound gets a new object named after the clip, which stays when it ends.

    Engine::Handle<IAudioHandle> PlayAudioClip(std::shared_ptr<AudioClipProperties> properties, float delay = 0);
    Engine::Handle<IAudioHandle> PlayAudioClip(std::shared_ptr<AudioClipProperties> properties,
                                               Engine::Handle<Engine::GameObject> parent, float delay = 0);
    Engine::Handle<IAudioHandle> PlayAudioClip(std::shared_ptr<AudioClipProperties> properties,
                                               Engine::Handle<Hierarchy::IComponentLocator> parent, float delay = 0);
    Engine::Handle<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                               std::shared_ptr<AudioClipProperties> properties, float delay = 0);
    Engine::Handle<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                               std::shared_ptr<AudioClipProperties> properties,
                                               Engine::Handle<Engine::GameObject> parent, float delay = 0);
    Engine::Handle<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                               std::shared_ptr<AudioClipProperties> properties,
                                               Engine::Handle<Hierarchy::IComponentLocator> parent, float delay = 0);

    // Pools of sources for clips that play often.

    void WipeCache();
    void InitialiseCache() { WipeCache(); }
    void CacheClip(std::shared_ptr<AudioClipProperties> properties, int numberOfInstances);
    /// The first free source of the clip's pool; none while all play. Throws KeyNotFoundError without a pool.
    Engine::Handle<AudioSourceHandle> PlayCachedClip(const std::string& clipName, float delay = 0);

    // Mixers, by asset name.

    virtual std::vector<std::string> GetAudioMixerAssetNames() const { return {std::string(MasterMixerName)}; }
    /// Throws KeyNotFoundError until it has loaded.
    Engine::Handle<Engine::AudioMixer> GetMixer(const std::string& mixerName) const;
    static Engine::Handle<Engine::AudioMixerGroup> GetMixerGroup(const Engine::AudioMixer& mixer,
                                                                 const std::string& mixerGroupName);
    Engine::Handle<Engine::AudioMixerGroup> GetMixerGroup(const std::string& mixerName,
                                                          const std::string& mixerGroupName) const;
    Engine::Handle<Engine::AudioMixerGroup> GetMasterMixerGroup(AudioCategory category) const;
    static std::string GetMasterMixerGroupName(AudioCategory category);
    static std::string GetMasterMixerVolumeParameterKey(AudioCategory category);
    Engine::Handle<Engine::AudioMixer> GetSfxMixer(const AudioClipProperties& properties) const;
    Engine::Handle<Engine::AudioMixerGroup> GetSfxMixerGroup(const AudioClipProperties& properties) const;
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value);
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value,
                                float transitionDeltaPerSecond, std::function<void()> onComplete = {});
    void SetAllMixersParameterFloat(const std::string& parameter, float value, float transitionDeltaPerSecond,
                                    std::function<void()> onComplete = {});

    // Music.

    void InitialiseMusic(const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusicAudioClipProperties);
    void PlayMusic(const std::string& musicName, bool loop);
    void PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop);
    void PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop);
    void PlayMusic(MusicSourceInfo& musicSourceInfo);
    bool IsMusicPlaying(const std::string& musicName) const;
    void StopMusic(const std::string& musicName);
    /// Stops every playing music whose clip the list does not name.
    virtual void StopAllMusic(const std::vector<std::string>* excludeList = nullptr);
    /// Fades them out, and then stops them.
    void StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>* excludeList = nullptr);
    static bool IsPlaying() { return true; }

    // Muting, also before any audio manager exists.

    static bool IsCategoryMuted(AudioCategory category);
    static bool IsCategoryMuted(AudioCategory category, const std::string& reason);
    /// Whether the reasons changed.
    static bool SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted);
    static bool SetPlayerPrefsCategoryMuted(AudioCategory category, bool muted);

    bool GetAllMuted() const { return IsCategoryMuted(AudioCategory::All, std::string(muteReason)); }
    void SetAllMuted(bool value) { SetPlayerPrefsCategoryMuted(AudioCategory::All, value); }
    bool GetSfxMuted() const { return IsCategoryMuted(AudioCategory::Sfx, std::string(muteReason)); }
    void SetSfxMuted(bool value) { SetPlayerPrefsCategoryMuted(AudioCategory::Sfx, value); }
    bool GetMusicMuted() const { return IsCategoryMuted(AudioCategory::Music, std::string(muteReason)); }
    void SetMusicMuted(bool value) { SetPlayerPrefsCategoryMuted(AudioCategory::Music, value); }

    const std::vector<Engine::Handle<IAudioHandle>>& GetHandles() const { return handles; }

    Base::Event<Engine::Handle<Engine::AudioMixer>> OnMixerLoaded;

protected:
    void OnInitialise() override;
    void OnLoadSceneAssets(const AssetLoadHandle& parentHandle) override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;

    virtual void OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification);

private:
    struct MuteState;

    static MuteState& GetMuteState();
    static std::string GetPreferenceKey(AudioCategory category);
    Engine::Handle<IAudioHandle> Track(Engine::Handle<AudioSourceHandle> handle);
    std::shared_ptr<AudioClipProperties> Route(std::shared_ptr<AudioClipProperties> properties) const;
    Engine::Handle<Engine::GameObject> CreateClipObject(const AudioClipProperties& properties) const;
    MixerParameterControl& GetControl(const std::string& mixerKey) const;
    MusicSourceInfo& GetMusic(const std::string& musicName);
    void OnMixerArrived(const std::string& assetName, Engine::Handle<Engine::AudioMixer> mixer);

    Base::OrderedMap<std::string, std::vector<Engine::Handle<AudioSourceHandle>>> cachedAudioHandles;
    Engine::Handle<Engine::GameObject> cachedAudioParent;
    std::optional<Base::OrderedMap<std::string, std::shared_ptr<MixerParameterControl>>> mixerParameterControls;
    Engine::Handle<Engine::GameObject> MusicParentObject;
    std::optional<Base::OrderedMap<std::string, MusicSourceInfo>> musicSourceInfos;
    std::vector<Engine::Handle<IAudioHandle>> handles;
    Engine::Handle<AssetManagement::AssetManager> assetManager;
};

DESCRIBE_ENUM(AudioManager::AudioCategory, Sfx, Music, All)

/// Says that a category has been muted or has sounded again.
struct NotificationUpdateAudioMuteStatus : BaseNotification {
    NotificationUpdateAudioMuteStatus(AudioManager::AudioCategory category, bool muted)
        : audioCategory(category), mute(muted) {}

    AudioManager::AudioCategory audioCategory;
    bool mute;
};

}  // namespace Quorbit::AudioManagement
