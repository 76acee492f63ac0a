#pragma once

#include <memory>
#include <utility>

#include "engine/core/fwd.h"
#include "framework/data/audio/audio_clip_properties.h"
#include "framework/runtime/notifications/notification.h"

namespace Quorbit {

/// Asks the audio manager, if there is one, to play a clip.
struct NotificationPlayAudioClip : BaseNotification {
    explicit NotificationPlayAudioClip(std::shared_ptr<AudioManagement::AudioClipProperties> clip,
                                       Engine::Handle<Engine::GameObject> source = {}, float seconds = 0.0f)
        : properties(std::move(clip)), parent(source), delay(seconds) {}

    std::shared_ptr<AudioManagement::AudioClipProperties> properties;
    /// Where the sound comes from; with none it gets an object of its own.
    Engine::Handle<Engine::GameObject> parent;
    float delay;
};

}  // namespace Quorbit
