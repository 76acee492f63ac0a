/*
 * Describes the video node's three source fields to the type system; its two events stay out, as
 * they carry no data to describe.
 */
#include "ui/model/nodes/media/ui_data_storage_node_video_player.h"

#include "platform/video/video_player.h"

namespace Quorbit::Ui {

void UiDataStorageNodeVideoPlayer::Describe(Base::TypeBuilder<UiDataStorageNodeVideoPlayer>& type) {
    using Self = UiDataStorageNodeVideoPlayer;
    type.Extends<UiDataStorageNode>()
        .Field("url", &Self::url)
        .Field("cacheUrl", &Self::cacheUrl)
        .Field("videoClip", &Self::videoClip);
}

}  // namespace Quorbit::Ui
