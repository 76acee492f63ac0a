#pragma once

#include <memory>

#include "base/event.h"
#include "framework/data/audio/audio_clip_properties.h"
#include "framework/runtime/hierarchy/component_locator.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"
#include "framework/runtime/operations/handle.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Quorbit::AssetManagement {
class AssetManager;
class IAssetCacheQuerying;
}  // namespace Quorbit::AssetManagement

namespace Quorbit::AudioManagement {

/// One sound that is playing, or waiting for its clip. Cancelling it stops it for good.
class IAudioHandle : public IHandle {
public:
    virtual void Play(float delay) = 0;
    virtual bool IsPlaying() const = 0;

    Base::Event<IAudioHandle&> onCancel;
    Base::Event<IAudioHandle&> onComplete;
};

/// Plays a clip on an audio source of its parent, which it finds or adds once the clip has arrived.
class AudioSourceHandle : public VantleScriptableObject, public IAudioHandle {
public:
    static void Describe(Base::TypeBuilder<AudioSourceHandle>& type);

    /// Loads the clip by name. Without a parent (neither object nor locator) it never gets a source.
    static Engine::Handle<AudioSourceHandle> Create(AssetManagement::AssetManager& assetManager,
                                                    std::shared_ptr<AudioClipProperties> properties,
                                                    Engine::Handle<Engine::GameObject> parent,
                                                    Engine::Handle<Hierarchy::IComponentLocator> locator,
                                                    bool playOnLoad, float delay);
    /// Takes the clip from the cache at once.
    static Engine::Handle<AudioSourceHandle> Create(const AssetManagement::IAssetCacheQuerying& cache,
                                                    std::shared_ptr<AudioClipProperties> properties,
                                                    Engine::Handle<Engine::GameObject> parent,
                                                    Engine::Handle<Hierarchy::IComponentLocator> locator,
                                                    bool playOnLoad, float delay);

    void Play(float delay) override;
    bool IsPlaying() const override;
    /// Also before the clip has arrived: it is then still taken, but not played.
    bool Cancel() override;
    void Dispose() override;

    const std::shared_ptr<AudioClipProperties>& GetProperties() const { return properties; }
    Engine::Handle<Engine::AudioSource> GetAudioSource() const { return audioSource; }

protected:
    UpdateState OnUpdate() override;

private:
    void Prepare(std::shared_ptr<AudioClipProperties> clipProperties, Engine::Handle<Engine::GameObject> parent,
                 Engine::Handle<Hierarchy::IComponentLocator> locator, bool playOnLoad, float delay);
    void OnClipArrived(Engine::Handle<Engine::AudioClip> clip);

    std::shared_ptr<AudioClipProperties> properties;
    Engine::Handle<Engine::AudioSource> audioSource;
    Engine::Handle<Engine::GameObject> parentObject;
    Engine::Handle<Hierarchy::IComponentLocator> parentLocator;
    bool playsOnLoad = false;
    float playDelay = 0.0f;
    bool cancelled = false;
};

}  // namespace Quorbit::AudioManagement
