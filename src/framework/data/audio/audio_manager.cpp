/*
 * Plays clips, named music and pooled sources, and moves mixer parameters over time. A
 * PlayAudioClip request is first routed to a mixer group, then becomes an AudioSourceHandle that
 * stays in the handles list until it completes or is cancelled. Mixers are requested once, by the
 * first OnLoadSceneAssets, and looking one up by name throws until it has arrived. Timed changes
 * advance in OnUpdate, and a music fade-out stops its track from the completion of such a change.
 * Mute reasons live in shared state outside the manager, so they can be set first and reach the
 * master mixer when it loads.
 */
#include "framework/data/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/data/assets/asset_cache.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/data/audio/audio_notifications.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::AudioManagement {
namespace {

// Being noreturn, it lets the switch functions below end without a return value.
[[noreturn]] void ThrowInvalidCategory(AudioManager::AudioCategory category) {
    throw Base::ArgumentError("Invalid category={}", Base::NameOf(category));
}

[[noreturn]] void ThrowUnexposed(std::string_view verb, const std::string& parameter, const Engine::AudioMixer& mixer) {
    throw Base::ArgumentError(
        "Trying to {} parameter: '{}' on mixer: '{}' but the parameter doesn't exist / isn't exposed", verb, parameter,
        mixer.GetName());
}

// Holds the live manager for GetInstance: OnInitialise fills it and OnShutdown empties it.
struct Instance {
    Engine::Handle<AudioManager> manager;
};

}  // namespace

/// Mute reasons outlive every audio manager of the run.
struct AudioManager::MuteState {
    // Empty until GetMuteState first fills it from the stored preferences, which then happens
    // once.
    std::optional<Base::OrderedMap<AudioCategory, MuteReasons>> internalMuteReasonsByCategory;
};

// Transitions.

bool ParameterTransition::Step(float seconds) {
    // The step scales with the frame time, so a change lasts equally long at any frame rate. From
    // -80 to 0 at 40 per second with frames of 0.5 seconds, each step is 20: the value goes to
    // -60, -40, -20, and the fourth frame lands on 0.
    const float step = deltaPerSecond * seconds;
    // Snapping to the target when it is within one step prevents overshooting, and makes the exact
    // comparison at the end reliable.
    if (std::abs(targetValue - CurrentValue) <= step) {
        CurrentValue = targetValue;
    } else {
        CurrentValue += targetValue >= CurrentValue ? step : -step;
    }
    return CurrentValue == targetValue;
}

void MixerParameterControl::SetFloat(const std::string& parameter, float value) {
    // Without this removal, the next Update would overwrite the new value with that of the running
    // transition.
    parameterTransitions.Remove(parameter);
    if (!audioMixer->SetFloat(parameter, value)) ThrowUnexposed("set float on", parameter, *audioMixer);
}

std::shared_ptr<ParameterTransition> MixerParameterControl::StartTransition(const std::string& mixerKey,
                                                                            const std::string& parameter, float value,
                                                                            float transitionDeltaPerSecond) {
    // A delta of exactly 0 passes this check: such a transition holds the current value, and
    // completes only if that already equals the target.
    if (transitionDeltaPerSecond < 0) {
        throw Base::InvalidOperationError(
            "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not change. "
            "Mixer: {}. Parameter: {}",
            mixerKey, parameter);
    }
    // The start is read from the mixer, so a transition that replaces a running one continues from
    // the value last written instead of jumping.
    const std::optional<float> current = audioMixer->GetFloat(parameter);
    if (!current) ThrowUnexposed("get float from", parameter, *audioMixer);
    auto transition = std::make_shared<ParameterTransition>(*current, value, transitionDeltaPerSecond);
    parameterTransitions.Set(parameter, transition);
    return transition;
}

// Parameters stay at the value last written to the mixer, and no completion is raised.
void MixerParameterControl::StopOverridingAll() {
    for (const std::string& parameter : parameterTransitions.GetKeys()) parameterTransitions.Remove(parameter);
}

void MixerParameterControl::Update(float seconds) {
    for (const std::string& parameter : parameterTransitions.GetKeys()) {
        // A completion raised earlier in this loop may have removed or replaced a transition, so
        // each key is looked up again. The shared pointer in found also keeps the transition alive
        // if its own completion replaces it.
        const std::optional<std::shared_ptr<ParameterTransition>> found = parameterTransitions.TryGetValue(parameter);
        if (!found) continue;
        ParameterTransition& transition = **found;
        const bool reached = transition.Step(seconds);
        if (reached) transition.onComplete.Raise();
        const bool accepted = audioMixer->SetFloat(parameter, transition.CurrentValue);
        // The completion may have started another transition of the same parameter, which stays.
        if (reached && parameterTransitions.TryGetValue(parameter) == found) parameterTransitions.Remove(parameter);
        // Thrown only after a finished transition has been removed, so that one is not tried again
        // on the next frame.
        if (!accepted) ThrowUnexposed("set float on", parameter, *audioMixer);
    }
}

// The manager.

void AudioManager::Describe(Base::TypeBuilder<AudioManager>& type) {
    type.Extends<Manager>();
}

Engine::Handle<AudioManager> AudioManager::GetInstance() {
    return Engine::Shared<Instance>().manager;
}

void AudioManager::OnInitialise() {
    Manager::OnInitialise();
    // Makes this manager the one GetInstance returns, which is how the static mute calls reach the
    // mixers.
    Engine::Shared<Instance>().manager = this;
    assetManager = GetInitialiser()->AcquireManager<AssetManagement::AssetManager>();
    // Also serves as the first setup: it creates the parent object that CacheClip puts its sources
    // under.
    WipeCache();
    Listen(this, &AudioManager::OnNotificationPlayAudioClip);
    RegisterForUpdate(UpdateType::Update);
}

AudioManager::UpdateState AudioManager::OnUpdate() {
    // There are no controls before the first OnLoadSceneAssets, so until then a frame has nothing
    // to advance.
    if (mixerParameterControls) {
        const float seconds = Engine::Time::GetDeltaTime();
        for (const auto& control : mixerParameterControls->GetValues()) control->Update(seconds);
    }
    return UpdateState::Updating;
}

void AudioManager::OnShutdown() {
    // Clears the entry only if it still names this manager, so shutting down an old one does not
    // unregister a successor.
    if (Engine::Shared<Instance>().manager == this) Engine::Shared<Instance>().manager = nullptr;
    Manager::OnShutdown();
}

void AudioManager::OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification) {
    if (notification.parent) {
        PlayAudioClip(notification.properties, notification.parent, notification.delay);
    } else {
        PlayAudioClip(notification.properties, notification.delay);
    }
}

// Playing.

std::shared_ptr<AudioClipProperties> AudioManager::Route(std::shared_ptr<AudioClipProperties> properties) const {
    if (!properties) throw Base::ArgumentError("Audio clip properties cannot be null");
    // Writes the resolved group into the caller's own object. Later plays of the same properties
    // reuse that group, so changing their audioMixer afterwards has no effect on the routing
    // unless audioMixerGroup is emptied too.
    properties->audioMixerGroup = GetSfxMixerGroup(*properties);
    return properties;
}

Engine::Handle<Engine::GameObject> AudioManager::CreateClipObject(const AudioClipProperties& properties) const {
    return Hierarchy::HierarchyHelper::CreateGameObject(properties.clipName);
}

Engine::Handle<IAudioHandle> AudioManager::Track(Engine::Handle<AudioSourceHandle> handle) {
    const Engine::Handle<IAudioHandle> tracked = handle;
    const auto forget = [this](IAudioHandle& ended) {
        // Entries are matched by address, so when one clip plays twice at once, only the play that
        // ended leaves the list.
        std::erase_if(handles, [&](const Engine::Handle<IAudioHandle>& held) { return held.Get() == &ended; });
    };
    // Both endings are watched, as a play may end by cancelling or by completing, and either must
    // take it out of the list.
    handle->onCancel.Add(this, forget);
    handle->onComplete.Add(this, forget);
    handles.push_back(tracked);
    return tracked;
}

Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(std::shared_ptr<AudioClipProperties> properties, float delay) {
    // Routing comes first: it rejects null properties before CreateClipObject reads them, and if
    // no mixer group is found, no stray object has been created yet.
    properties = Route(std::move(properties));
    // Made in a statement of its own because the next line moves the properties away.
    const auto parent = CreateClipObject(*properties);
    return Track(AudioSourceHandle::Create(*assetManager, std::move(properties), parent, {}, true, delay));
}

Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Handle<Engine::GameObject> parent, float delay) {
    properties = Route(std::move(properties));
    return Track(AudioSourceHandle::Create(*assetManager, std::move(properties), parent, {}, true, delay));
}

Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Handle<Hierarchy::IComponentLocator> parent,
                                                         float delay) {
    properties = Route(std::move(properties));
    // Here the parent is a component locator, so the game object argument before it stays empty.
    return Track(AudioSourceHandle::Create(*assetManager, std::move(properties), {}, parent, true, delay));
}

// The three overloads with a cache differ from those above only in passing that cache to the
// handle in place of the asset manager.
Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                                         std::shared_ptr<AudioClipProperties> properties, float delay) {
    properties = Route(std::move(properties));
    const auto parent = CreateClipObject(*properties);
    return Track(AudioSourceHandle::Create(cache, std::move(properties), parent, {}, true, delay));
}

Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                                         std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Handle<Engine::GameObject> parent, float delay) {
    properties = Route(std::move(properties));
    return Track(AudioSourceHandle::Create(cache, std::move(properties), parent, {}, true, delay));
}

Engine::Handle<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& cache,
                                                         std::shared_ptr<AudioClipProperties> properties,
                                                         Engine::Handle<Hierarchy::IComponentLocator> parent,
                                                         float delay) {
    properties = Route(std::move(properties));
    return Track(AudioSourceHandle::Create(cache, std::move(properties), {}, parent, true, delay));
}

// Pools.

void AudioManager::WipeCache() {
    // The handles are dropped before the parent of their objects is destroyed, so PlayCachedClip
    // cannot pick from an old pool. Each clip must then be cached again, as its name no longer has
    // a pool.
    cachedAudioHandles.Clear();
    if (cachedAudioParent) Engine::Destroy(cachedAudioParent);
    cachedAudioParent = Engine::GameObject::Create("CachedAudio", &GetGameObject());
    cachedAudioParent->GetTransform().SetLocalPosition({0, 0, 0});
}

void AudioManager::CacheClip(std::shared_ptr<AudioClipProperties> properties, int numberOfInstances) {
    if (!properties) throw Base::ArgumentError("Audio clip properties cannot be null");
    // A second call for the same clip adds to its pool instead of replacing it. With zero
    // instances the pool exists but is empty, so PlayCachedClip returns none instead of throwing.
    auto& pool = cachedAudioHandles.GetOrAdd(properties->clipName);
    for (int index = 0; index < numberOfInstances; ++index) {
        const auto holder = Engine::GameObject::Create(fmt::format("CachedAudio_{}_{}", properties->clipName, index),
                                                       cachedAudioParent);
        // All sources of one call share the same properties object, so a change to it concerns the
        // whole pool.
        pool.push_back(AudioSourceHandle::Create(*assetManager, properties, holder, {}, false, 0));
    }
}

Engine::Handle<AudioSourceHandle> AudioManager::PlayCachedClip(const std::string& clipName, float delay) {
    for (const auto& handle : cachedAudioHandles.At(clipName)) {
        // Passes over handles that are gone as well as those still playing. With three sources of
        // which the first is busy, the second is used. Pooled plays do not go through Track, so
        // GetHandles does not list them.
        if (handle && !handle->IsPlaying()) {
            handle->Play(delay);
            return handle;
        }
    }
    return nullptr;
}

// Mixers.

Engine::Handle<Engine::AudioMixer> AudioManager::GetMixer(const std::string& mixerName) const {
    return GetControl(mixerName).GetMixer();
}

MixerParameterControl& AudioManager::GetControl(const std::string& mixerKey) const {
    // Before mixer loading has begun, callers get the same kind of error as for an unknown mixer.
    if (!mixerParameterControls) throw Base::KeyNotFoundError("The key '{}' was not found", mixerKey);
    return *mixerParameterControls->At(mixerKey);
}

Engine::Handle<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const Engine::AudioMixer& mixer,
                                                                    const std::string& mixerGroupName) {
    for (const auto& group : mixer.FindMatchingGroups(mixerGroupName)) {
        // The exact comparison matters because the group names overlap: \"Master\" is also the
        // beginning of \"MasterSfx\" and \"MasterMusic\", and a looser match would pick the wrong
        // group.
        if (group->GetName() == mixerGroupName) return group;
    }
    throw Base::ArgumentOutOfRangeError("Cannot find mixer-group {}\nParameter name: mixerGroupName", mixerGroupName);
}

Engine::Handle<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerName,
                                                                    const std::string& mixerGroupName) const {
    return GetMixerGroup(*GetMixer(mixerName), mixerGroupName);
}

std::string AudioManager::GetMasterMixerGroupName(AudioCategory category) {
    switch (category) {
        case AudioCategory::Sfx: return std::string(MasterSfxMixerGroupName);
        case AudioCategory::Music: return std::string(MasterMusicMixerGroupName);
        case AudioCategory::All: return std::string(MasterMixerGroupName);
    }
    // Reached only by a value outside the enum. As the switch has no default label, a compiler can
    // warn when a new category is not handled.
    ThrowInvalidCategory(category);
}

std::string AudioManager::GetMasterMixerVolumeParameterKey(AudioCategory category) {
    switch (category) {
        case AudioCategory::Sfx: return std::string(MasterSfxVolumeParameterKey);
        case AudioCategory::Music: return std::string(MasterMusicVolumeParameterKey);
        case AudioCategory::All: return std::string(MasterVolumeParameterKey);
    }
    ThrowInvalidCategory(category);
}

// These keys name stored player choices: with a changed key, GetMuteState would no longer find a
// choice saved under the old one.
std::string AudioManager::GetPreferenceKey(AudioCategory category) {
    switch (category) {
        case AudioCategory::Sfx: return "muteSfxKey";
        case AudioCategory::Music: return "muteMusicKey";
        case AudioCategory::All: return "muteAllKey";
    }
    ThrowInvalidCategory(category);
}

Engine::Handle<Engine::AudioMixerGroup> AudioManager::GetMasterMixerGroup(AudioCategory category) const {
    return GetMixerGroup(std::string(MasterMixerName), GetMasterMixerGroupName(category));
}

Engine::Handle<Engine::AudioMixer> AudioManager::GetSfxMixer(const AudioClipProperties& properties) const {
    // A clip with a mixer of its own does not depend on the master mixer having loaded; one
    // without it throws until then.
    return properties.audioMixer ? properties.audioMixer : GetMixer(std::string(MasterMixerName));
}

Engine::Handle<Engine::AudioMixerGroup> AudioManager::GetSfxMixerGroup(const AudioClipProperties& properties) const {
    // An explicit group wins over the mixer. Otherwise the \"MasterSfx\" group is looked up in the
    // clip's mixer, which must contain a group of that name.
    if (properties.audioMixerGroup) return properties.audioMixerGroup;
    return GetMixerGroup(*GetSfxMixer(properties), std::string(MasterSfxMixerGroupName));
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value) {
    GetControl(mixerKey).SetFloat(parameter, value);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float value,
                                          float transitionDeltaPerSecond, std::function<void()> onComplete) {
    const auto transition = GetControl(mixerKey).StartTransition(mixerKey, parameter, value, transitionDeltaPerSecond);
    // Connecting after the start is early enough, since a transition only moves, and so only
    // completes, in a later Update.
    if (onComplete) transition->onComplete.Connect(std::move(onComplete)).Detach();
}

void AudioManager::SetAllMixersParameterFloat(const std::string& parameter, float value, float transitionDeltaPerSecond,
                                              std::function<void()> onComplete) {
    // With no controls yet, nothing is started and onComplete does not run.
    if (!mixerParameterControls) return;
    for (const std::string& mixerKey : mixerParameterControls->GetKeys()) {
        // Each mixer gets its own copy of onComplete, so with three mixers it runs up to three
        // times, once as each one arrives at the target. A mixer without the parameter makes this
        // throw, and the transitions started before it keep running.
        SetMixerParameterFloat(mixerKey, parameter, value, transitionDeltaPerSecond, onComplete);
    }
}

void AudioManager::OnLoadSceneAssets(const AssetLoadHandle& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    // The map itself marks that loading was started, so later scenes do not request the mixers
    // again.
    if (mixerParameterControls) return;
    // Must exist before the loads begin, because OnMixerArrived adds to it.
    mixerParameterControls.emplace();
    for (const std::string& name : GetAudioMixerAssetNames()) {
        // The parent handle makes the scene's asset phase wait for the mixers.
        assetManager->LoadAsset<Engine::AudioMixer>(
            name, [this, name](Engine::Handle<Engine::AudioMixer> mixer) { OnMixerArrived(name, mixer); },
            {.parentHandle = parentHandle});
    }
}

void AudioManager::OnMixerArrived(const std::string& assetName, Engine::Handle<Engine::AudioMixer> mixer) {
    mixerParameterControls->Add(assetName, std::make_shared<MixerParameterControl>(mixer));
    // Mutes are applied once the last expected mixer is in. With two names and the master first,
    // the count is 1 of 2 and nothing happens; the second arrival makes it 2 of 2. An override of
    // GetAudioMixerAssetNames must therefore keep returning the same number of names, including
    // the master's.
    if (mixerParameterControls->size() == GetAudioMixerAssetNames().size() &&
        mixerParameterControls->Contains(MasterMixerName)) {
        for (const AudioCategory category : {AudioCategory::Sfx, AudioCategory::Music, AudioCategory::All}) {
            // Only muted categories are written; the others keep the volume the mixer came with.
            if (IsCategoryMuted(category)) {
                SetMixerParameterFloat(std::string(MasterMixerName), GetMasterMixerVolumeParameterKey(category),
                                       MixerMutedVolume);
            }
        }
    }
    // Raised for each mixer, after any muting, so listeners to the last one find the mutes in
    // place.
    OnMixerLoaded.Raise(mixer);
}

// Music.

void AudioManager::InitialiseMusic(
    const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusicAudioClipProperties) {
    MusicParentObject = Hierarchy::HierarchyHelper::CreateGameObject("Music");
    MusicParentObject->SetParent(&GetGameObject());
    // Starts a fresh map, so this must run before the other music methods, which throw without it.
    // The clip name is the key by which they find a track.
    musicSourceInfos.emplace();
    for (const auto& music : allMusicAudioClipProperties) {
        const auto holder = Engine::GameObject::Create(music->clipName, MusicParentObject);
        musicSourceInfos->Add(music->clipName, MusicSourceInfo{.sourceGameObject = holder, .clipProperties = music});
    }
}

AudioManager::MusicSourceInfo& AudioManager::GetMusic(const std::string& musicName) {
    if (!musicSourceInfos) throw Base::KeyNotFoundError("The key '{}' was not found", musicName);
    return musicSourceInfos->At(musicName);
}

void AudioManager::PlayMusic(MusicSourceInfo& musicSourceInfo) {
    // Keeps the handle of the latest play, which is the one that StopMusic and IsMusicPlaying look
    // at.
    musicSourceInfo.audioHandle = PlayAudioClip(musicSourceInfo.clipProperties, musicSourceInfo.sourceGameObject, 0.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) {
    MusicSourceInfo& music = GetMusic(musicName);
    // Set before playing, because the properties object changed here is the one handed to the
    // audio source.
    music.clipProperties->looped = loop;
    PlayMusic(music);
}

void AudioManager::PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop) {
    const auto& properties = *GetMusic(musicName).clipProperties;
    // The mixer's own name serves as the key here, so it must equal the asset name the mixer was
    // loaded under. The fade begins at the parameter's current value, whatever that is.
    SetMixerParameterFloat(GetSfxMixer(properties)->GetName(), properties.exposedVolumeParameter,
                           properties.regularVolumeValue, fadeDeltaPerSecond);
    PlayMusic(musicName, loop);
}

void AudioManager::PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop) {
    const auto& properties = *GetMusic(musicName).clipProperties;
    // Setting the value at once also ends a fade still running, and the fade started next reads it
    // as its beginning. From -80 to a regular volume of 0 at 40 per second takes two seconds.
    SetMixerParameterFloat(GetSfxMixer(properties)->GetName(), properties.exposedVolumeParameter, fromVolume);
    PlayMusic(musicName, fadeDeltaPerSecond, loop);
}

bool AudioManager::IsMusicPlaying(const std::string& musicName) const {
    if (!musicSourceInfos) throw Base::KeyNotFoundError("The key '{}' was not found", musicName);
    const Engine::Handle<IAudioHandle>& handle = musicSourceInfos->At(musicName).audioHandle;
    // A track that has not been played yet has no handle and counts as not playing.
    return handle && handle->IsPlaying();
}

void AudioManager::StopMusic(const std::string& musicName) {
    if (!musicSourceInfos) {
        throw Base::NullReferenceError(
            "Trying to stop music: {} but AudioManager.InitialiseMusic() has not been called yet", musicName);
    }
    // Does nothing for a track that has never been played, which the fading StopAllMusic relies
    // on.
    if (const auto handle = musicSourceInfos->At(musicName).audioHandle) handle->Cancel();
}

void AudioManager::StopAllMusic(const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos) {
        throw Base::NullReferenceError(
            "Trying to stop all music but AudioManager.InitialiseMusic() has not been called yet");
    }
    for (const auto& [name, music] : *musicSourceInfos) {
        // A null list excludes nothing. Names are compared with the clip names given to
        // InitialiseMusic.
        if (excludeList && std::ranges::find(*excludeList, name) != excludeList->end()) continue;
        if (const auto handle = music.audioHandle; handle && handle->IsPlaying()) handle->Cancel();
    }
}

void AudioManager::StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos) {
        throw Base::NullReferenceError(
            "Trying to fade and stop all music but AudioManager.InitialiseMusic() has not been called yet");
    }
    for (const std::string& name : musicSourceInfos->GetKeys()) {
        if (excludeList && std::ranges::find(*excludeList, name) != excludeList->end()) continue;
        const auto& properties = *musicSourceInfos->At(name).clipProperties;
        // The completion runs in a later frame, so it holds a handle to the manager and tests it,
        // in case the manager is gone by then.
        const Engine::Handle<AudioManager> self = this;
        // Fades every track not excluded, playing or not. Each needs a volume parameter of its
        // own: a second transition on a shared one would replace the first, whose track would then
        // not be stopped. In the same way, starting a track with a fade during its fade-out
        // cancels the pending stop. The parameter stays at -80 afterwards, and PlayMusic without a
        // fade does not raise it.
        SetMixerParameterFloat(GetSfxMixer(properties)->GetName(), properties.exposedVolumeParameter, MixerMutedVolume,
                               fadeDeltaPerSecond, [self, name] {
                                   if (self) self->StopMusic(name);
                               });
    }
}

// Muting.

AudioManager::MuteState& AudioManager::GetMuteState() {
    MuteState& state = Engine::Shared<MuteState>();
    // Filled on first use, so muting works without a manager. The preferences are not read again,
    // so a later choice has to go through SetPlayerPrefsCategoryMuted to be noticed.
    if (!state.internalMuteReasonsByCategory) {
        auto& reasons = state.internalMuteReasonsByCategory.emplace();
        const auto& preferences = Engine::Service<Engine::Preferences>();
        for (const AudioCategory category : {AudioCategory::All, AudioCategory::Music, AudioCategory::Sfx}) {
            // Each of the three categories gets an entry, even if it is not muted, so the lookups
            // below find any valid category.
            MuteReasons& categoryReasons = reasons.Add(category, MuteReasons());
            const std::string key = GetPreferenceKey(category);
            if (preferences.HasKey(key) && preferences.GetInt(key) != 0)
                categoryReasons.AddReason(std::string(muteReason));
        }
    }
    return state;
}

bool AudioManager::IsCategoryMuted(AudioCategory category) {
    // Categories are judged separately: muting All does not make Sfx or Music report as muted.
    return GetMuteState().internalMuteReasonsByCategory->At(category).IsMuted();
}

bool AudioManager::IsCategoryMuted(AudioCategory category, const std::string& reason) {
    return GetMuteState().internalMuteReasonsByCategory->At(category).IsMutedForReason(reason);
}

bool AudioManager::SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted) {
    MuteReasons& reasons = GetMuteState().internalMuteReasonsByCategory->At(category);
    // Repeating a state writes nothing to the mixer and sends no notification.
    if (reasons.IsMutedForReason(reason) == muted) return false;
    const bool changed = reasons.SetReason(reason, muted);
    if (const Engine::Handle<AudioManager> manager = GetInstance()) {
        // Taken after the change and over all reasons. If a category has two reasons and one is
        // removed, it is still muted: the mixer is set to -80 again and the notification says
        // muted.
        const bool nowMuted = reasons.IsMuted();
        // Before the master mixer has loaded there is nothing to write: its arrival applies the muted categories.
        const bool hasMaster =
            manager->mixerParameterControls && manager->mixerParameterControls->Contains(MasterMixerName);
        if (hasMaster) {
            manager->SetMixerParameterFloat(std::string(MasterMixerName), GetMasterMixerVolumeParameterKey(category),
                                            nowMuted ? MixerMutedVolume : MixerRegularVolume);
        }
        manager->Trigger(NotificationUpdateAudioMuteStatus(category, nowMuted));
    }
    return changed;
}

bool AudioManager::SetPlayerPrefsCategoryMuted(AudioCategory category, bool muted) {
    // Saved even when the reasons do not change, so the choice is there for the next run.
    Engine::Service<Engine::Preferences>().SetInt(GetPreferenceKey(category), muted ? 1 : 0);
    return SetCategoryMuted(category, std::string(muteReason), muted);
}

}  // namespace Quorbit::AudioManagement
