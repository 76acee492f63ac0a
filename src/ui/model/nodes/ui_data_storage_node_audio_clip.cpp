/*
 * Plays a sound by triggering a notification on the manager it is given; a node without properties
 * stays silent.
 */
#include "ui/model/nodes/ui_data_storage_node_audio_clip.h"

#include "framework/data/audio/audio_notifications.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodeAudioClip::Describe(Base::TypeBuilder<UiDataStorageNodeAudioClip>& type) {
    type.Extends<UiDataStorageNode>().Field("audioClipProperties", &UiDataStorageNodeAudioClip::audioClipProperties);
}

void UiDataStorageNodeAudioClip::Play(UiManager& manager) const {
    if (audioClipProperties) manager.Trigger(NotificationPlayAudioClip(audioClipProperties));
}

void UiDataStorageNodeAudioClip::PlayFlat(UiManager& manager) {
    // Written before Play, because the notification is built from these same shared properties.
    if (audioClipProperties) audioClipProperties->spatialBlend = 0.0f;
    Play(manager);
}

}  // namespace Quorbit::Ui
