/*
 * Takes a clip from a pending load or from the cache, sets up an audio source on the parent and
 * reports the end of the sound through events. Both ways of creating a handle run Prepare before
 * OnClipArrived, which reads the properties, parent and flags stored there. Play registers the
 * handle for updates, and OnUpdate then polls the source until it is no longer playing. Cancel may
 * come before the clip does, so it leaves a flag that OnClipArrived checks before playing.
 */
#include "framework/data/audio/audio_source_handle.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "framework/data/assets/asset_cache.h"
#include "framework/data/assets/asset_manager.h"

namespace Quorbit::AudioManagement {

void AudioSourceHandle::Describe(Base::TypeBuilder<AudioSourceHandle>& type) {
    type.Extends<VantleScriptableObject>();
}

Engine::Handle<AudioSourceHandle> AudioSourceHandle::Create(AssetManagement::AssetManager& assetManager,
                                                            std::shared_ptr<AudioClipProperties> properties,
                                                            Engine::Handle<Engine::GameObject> parent,
                                                            Engine::Handle<Hierarchy::IComponentLocator> locator,
                                                            bool playOnLoad, float delay) {
    const auto handle = Engine::Asset::Create<AudioSourceHandle>();
    // Copied before the move below, which leaves properties null, because the load still needs the
    // name.
    const std::string clipName = properties->clipName;
    handle->Prepare(std::move(properties), parent, locator, playOnLoad, delay);
    // The callbacks keep a copy of the handle and test it before use, since the load may end after
    // the object is gone. A load that is cancelled cancels the handle too, so listeners to
    // onCancel hear of it.
    const AssetOperation<Engine::AudioClip> operation =
        AssetOperation<Engine::AudioClip>([handle](Engine::Handle<Engine::AudioClip> clip) {
            if (handle) handle->OnClipArrived(clip);
        })
            .WhenFailed([](const IError& error) { error.Log(); })
            .WhenException([](const std::exception_ptr&) {})
            .WhenCancelled([handle] {
                if (handle) handle->Cancel();
            });
    assetManager.LoadAsset<Engine::AudioClip>(clipName, operation);
    return handle;
}

Engine::Handle<AudioSourceHandle> AudioSourceHandle::Create(const AssetManagement::IAssetCacheQuerying& cache,
                                                            std::shared_ptr<AudioClipProperties> properties,
                                                            Engine::Handle<Engine::GameObject> parent,
                                                            Engine::Handle<Hierarchy::IComponentLocator> locator,
                                                            bool playOnLoad, float delay) {
    // Looked up first, so that an unknown clip leaves nothing behind.
    const auto clip = cache.GetAsset<Engine::AudioClip>(properties->clipName);
    const auto handle = Engine::Asset::Create<AudioSourceHandle>();
    handle->Prepare(std::move(properties), parent, locator, playOnLoad, delay);
    // Runs before the caller has the handle, so with playOnLoad the sound may already be started
    // when Create returns.
    handle->OnClipArrived(clip);
    return handle;
}

void AudioSourceHandle::Prepare(std::shared_ptr<AudioClipProperties> clipProperties,
                                Engine::Handle<Engine::GameObject> parent,
                                Engine::Handle<Hierarchy::IComponentLocator> locator, bool playOnLoad, float delay) {
    // Must stay ahead of the move on the next line, which empties clipProperties.
    SetName(clipProperties->clipName);
    properties = std::move(clipProperties);
    parentObject = parent;
    parentLocator = locator;
    playsOnLoad = playOnLoad;
    playDelay = delay;
}

void AudioSourceHandle::OnClipArrived(Engine::Handle<Engine::AudioClip> clip) {
    // The object wins over the locator when both are given. With neither, the return skips the
    // settings and the play on load.
    if (parentObject) {
        audioSource = parentObject->GetOrAddComponent<Engine::AudioSource>();
    } else if (parentLocator) {
        audioSource = parentLocator->AcquireComponent<Engine::AudioSource>();
    } else {
        return;
    }
    audioSource->SetClip(clip);
    audioSource->SetPlayOnAwake(properties->playOnAwake);
    audioSource->SetLoop(properties->looped);
    audioSource->SetSpatialBlend(properties->spatialBlend);
    audioSource->SetVolume(properties->volume);
    audioSource->SetOutputGroup(properties->audioMixerGroup);
    // A handle cancelled while its clip was on the way keeps quiet.
    if (playsOnLoad && !cancelled) Play(playDelay);
}

void AudioSourceHandle::Play(float delay) {
    if (audioSource) audioSource->PlayDelayed(delay);
    // The check keeps a second Play from registering twice. Registration happens without a source
    // too, and the next OnUpdate then raises onCancel and finishes.
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

bool AudioSourceHandle::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

AudioSourceHandle::UpdateState AudioSourceHandle::OnUpdate() {
    if (!audioSource) {
        onCancel.Raise(*this);
        return UpdateState::Finished;
    }
    if (audioSource->IsPlaying()) return UpdateState::Updating;
    onComplete.Raise(*this);
    return UpdateState::Finished;
}

bool AudioSourceHandle::Cancel() {
    cancelled = true;
    if (audioSource) {
        audioSource->Stop();
        if (properties->releaseClipOnCancel) audioSource->SetClip(nullptr);
    }
    // Without this, a later OnUpdate could find the stopped source silent and raise onComplete for
    // a cancelled sound.
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    onCancel.Raise(*this);
    return true;
}

void AudioSourceHandle::Dispose() {
    Cancel();
    VantleScriptableObject::Dispose();
}

}  // namespace Quorbit::AudioManagement
