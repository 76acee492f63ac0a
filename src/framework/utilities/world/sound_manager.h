#pragma once

#include "engine/core/component.h"

namespace Engine {
class AudioClip;
}

namespace Game {

/// Where the game's menus send their sounds. The game ships with them silent, so it plays nothing. Only the first one
/// stays: a second destroys its own object.
class SoundManager : public Engine::Component {
public:
    enum class MixerGroup { Master, Music, Sfx, UiSfx, Loud, Quiet };
    friend DESCRIBE_ENUM(MixerGroup, Master, Music, Sfx, UiSfx, Loud, Quiet)

    static void Describe(Base::TypeBuilder<SoundManager>& type);

    /// None while no scene has one.
    static Engine::Handle<SoundManager> GetCurrent();

    void PlaySingleSound(Engine::Handle<Engine::AudioClip>,
                         [[maybe_unused]] bool interuptCurrentInstancePlayback = false, MixerGroup = MixerGroup::Master,
                         [[maybe_unused]] float pitch = 1) {}
    void PlayPoolableSound(Engine::Handle<Engine::AudioClip>, MixerGroup = MixerGroup::Master,
                           [[maybe_unused]] float pitch = 1) {}

protected:
    void Awake() override;

private:
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
};

}  // namespace Game
