#pragma once

#include <memory>

#include "framework/runtime/operations/handle.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"

namespace Engine {
class WebRequest;
}

namespace Quorbit::Cache {
class CacheManager;
class IFilePath;
}  // namespace Quorbit::Cache

namespace Quorbit::Ui {

/// A picture from the web. A download that fails, or brings no picture, leaves `texture` unset and is not cached.
class UiDataStorageNodeImageUrl : public UiDataStorageNodeRawImage {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeImageUrl>& type);

    /// Stops the download of any other URL.
    virtual void SetUrl(const std::string& url);
    void Unset();
    Engine::Handle<Cache::CacheManager> GetCacheManager() const;

    void OnShutdown() override;

    StringValue imageUrl;
    /// Without one, nothing is cached.
    StringValue cacheFolder;

private:
    void OnFileGranted(std::shared_ptr<Cache::IFilePath> granted, const std::string& url);
    void Await(std::shared_ptr<Engine::WebRequest> started);
    void OnRequestCompleted(Engine::WebRequest& completed);
    void Show(Engine::Handle<Engine::Texture> picture);
    void Cancel();

    /// The wait for the cache file.
    std::shared_ptr<IHandle> handle;
    /// The cache file, for as long as it is this node's to release.
    std::shared_ptr<Cache::IFilePath> file;
    std::shared_ptr<Engine::WebRequest> request;
    Engine::Handle<Engine::Texture> ownTexture;
};

}  // namespace Quorbit::Ui
