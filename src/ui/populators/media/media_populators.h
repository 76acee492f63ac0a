#pragma once

#include <memory>

#include "base/ordered_map.h"
#include "engine/canvas/image.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/cache/cache_url.h"
#include "platform/video/video_player.h"
#include "ui/model/nodes/media/ui_data_storage_node_material.h"
#include "ui/model/nodes/media/ui_data_storage_node_video_player.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/populators/ui_widget_populator.h"
#include "ui/widgets/images/quorbit_image.h"
#include "ui/widgets/layout/progress_bar_scaler.h"

namespace Engine {
class WebRequest;
}

namespace Quorbit::Ui {

/// Shows a node's progress on a bar, on the fill of an image, or on both, eased towards it if asked. The easing is
/// the same at any frame rate: `smoothing` is the share of the distance that is left after one second.
class UiProgressPopulator : public UiPopulatorOf<UiDataStorageNodeProgress> {
public:
    /// Which way the easing works; the other way jumps.
    enum class SmoothingDirection { Both, Positive, Negative };
    friend DESCRIBE_ENUM(SmoothingDirection, Both, Positive, Negative)

    static void Describe(Base::TypeBuilder<UiProgressPopulator>& type);

    void Refresh() override;
    /// What is shown now.
    float GetCurrentProgress() const { return currentProgress; }

    FloatValue progress;

protected:
    bool Setup() override;

private:
    bool IsSmoothing(float target) const;

    Engine::Handle<ProgressBarScaler> progressBar;
    Engine::Handle<Engine::Image> filledImage;
    Engine::Handle<QuorbitImage> filledQuorbitImage;
    bool inverted = false;
    float smoothing = 0.0f;
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    float currentProgress = 0.0f;
};

/// Colours the material of a mesh, as the node's shader colours say. The renderer gets a material of its own, so the
/// shared one is left alone.
class Ui3dMeshPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeMesh, Engine::MeshRenderer> {
public:
    static void Describe(Base::TypeBuilder<Ui3dMeshPopulator>& type);

    void Refresh() override;

    /// By shader property.
    Base::OrderedMap<std::string, ColourValue> shaderColourValueMap;

protected:
    void BindValues() override;
};

/// Plays the node's URL, clip or cached download on a video player, as each of them changes, and tells the node when
/// the video is ready and when it has reached its end. A cached address is downloaded first, one at a time.
class UiVideoPlayerPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeVideoPlayer, ::Platform::VideoPlayer> {
public:
    static void Describe(Base::TypeBuilder<UiVideoPlayerPopulator>& type);

    /// The player keeps its designed source until a slot changes.
    void Refresh() override {}
    /// The download under way, if any.
    std::shared_ptr<Engine::WebRequest> GetWebRequest() const { return webRequest; }

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;

protected:
    void BindValues() override;
    void Shutdown() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    void OnUrlChanged(const std::string& newUrl);
    void OnVideoClipChanged(Engine::Handle<::Platform::VideoClip> newClip);
    void OnCacheUrlChanged(const CacheUrl& newUrl);
    void PlayCached(const CacheUrl& cached);
    void AbortDownload();
    Engine::Routine Download(CacheUrl address);

    std::shared_ptr<Engine::WebRequest> webRequest;
    Base::Connection loopPointReached;
    Base::Connection prepareCompleted;
    Base::Connection urlChanged;
    Base::Connection cacheUrlChanged;
    Base::Connection videoClipChanged;
};

}  // namespace Quorbit::Ui
