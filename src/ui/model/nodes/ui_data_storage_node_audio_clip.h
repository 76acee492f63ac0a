#pragma once

#include <memory>

#include "framework/data/audio/audio_clip_properties.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// A sound that other nodes ask for on the event bus.
class UiDataStorageNodeAudioClip : public UiDataStorageNode {
public:
    using Properties = AudioManagement::AudioClipProperties;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeAudioClip>& type);

    void Play(UiManager& manager) const;
    /// Makes the sound non-positional, for good, and plays it.
    void PlayFlat(UiManager& manager);

    std::shared_ptr<Properties> audioClipProperties = std::make_shared<Properties>();
};

}  // namespace Quorbit::Ui
