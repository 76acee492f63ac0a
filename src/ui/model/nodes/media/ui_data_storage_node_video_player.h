/*
 * Holds what a video node plays, and passes on word from outside that the clip is ready or has
 * ended.
 */
#pragma once

#include "framework/data/cache/cache_url.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeVideoPlayer : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeVideoPlayer>& type);

    // Calling this again raises the event again, since no state is kept.
    void OnVideoClipReady() { VideoClipIsReady.Raise(); }
    void OnVideoEndReached() { VideoClipHasReachedEnd.Raise(); }

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;

    Base::Event<> VideoClipIsReady;
    Base::Event<> VideoClipHasReachedEnd;
};

}  // namespace Quorbit::Ui
