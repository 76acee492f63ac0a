// Asset bundles, asset mapping, asset names and virtual children. The game does not start them: nothing sets up the
// AssetBundleManager, and no scene carries a VirtualPrefabChild.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/data/assets/asset_manager.h"
#include "framework/runtime/notifications/notification.h"

namespace Engine {
class AssetBundle;
class AssetBundleManifest;
class AssetBundleDownload;
class ResourceRequest;
}  // namespace Engine

namespace Quorbit {

/// A bundle could not be downloaded, and the error handler has been asked what to do.
struct NotificationDownloadOfAssetBundlesFailed : BaseNotification {};

namespace AssetManagement {

class AssetBundleMapping;

/// Downloads asset bundles from a server, finds through the mapping which bundle holds an asset, and loads assets out
/// of them. Dormant until Setup; the asset manager then asks it first for the assets that it knows.
class AssetBundleManager : public Manager, public IAssetBundleSource {
public:
    using BundleOperation = DefaultAsynchronousOperationOf<std::shared_ptr<Engine::AssetBundle>>;

    /// Fetches bundles. Each Download reports through `operation`.
    class IDownloader {
    public:
        virtual ~IDownloader() = default;

        virtual bool IsReady() const = 0;
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                                  const std::string& hash, BundleOperation operation) = 0;
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                                  std::uint32_t crc, BundleOperation operation) = 0;
        virtual void Update() = 0;
    };

    /// Over the engine's cached bundle downloads.
    class DefaultDownloader;

    class Error final : public IError {
    public:
        explicit Error(std::string text) : Message(std::move(text)) {}
        std::string GetMessage() const override { return Message; }

        std::string Message;
    };

    class LoadRequest;

    static constexpr std::string_view LogCategory = "Quorbit.AssetManagement.AssetBundleManager";
    static constexpr std::string_view ManifestAssetName = "AssetBundleManifest";
    static constexpr std::string_view MappingAssetBundleName = "assetbundle_mapping";
    static constexpr std::string_view MappingAssetName = "data_assetbundle_mapping";

    static void Describe(Base::TypeBuilder<AssetBundleManager>& type);

    static std::string GetManifestAssetBundleName();
    bool IsReady() const override;

    /// Throws InvalidOperationError when it has been set up already.
    void Setup(const std::string& baseUrl, std::uint32_t crc);
    void Setup(const std::string& baseUrl, std::uint32_t crc, std::unique_ptr<IDownloader> assetBundleDownloader);
    /// Throws InvalidOperationError when one is set already; none clears it.
    void SetDownloadErrorHandler(std::shared_ptr<IErrorHandler> handler);

    /// Several loads of one asset share one request.
    std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, const Base::TypeInfo& type,
                                       AssetOperation<Engine::Object> operation) override;
    template <class T>
    std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, AssetOperation<T> operation) {
        const auto deliver = [operation](Engine::Handle<Engine::Object> asset) {
            operation.OnComplete(asset.Cast<T>());
        };
        return LoadAsset(assetName, Base::TypeOf<T>(), {deliver, operation});
    }

    /// Throws InvalidOperationError until it is ready.
    bool ContainsAsset(const std::string& assetName) const override;
    /// The asset's bundle, then every bundle that it needs.
    std::vector<std::string> GetAssetBundleDependencies(const std::string& assetName) const;

    bool HasAssetBundle(const std::string& bundleName) const { return assetBundleMap.Contains(bundleName); }
    bool IsDownloading(const std::string& bundleName) const { return assetBundleDownloadMap.Contains(bundleName); }

protected:
    void Awake() override;
    void Update() override;
    void OnShutdown() override;

private:
    friend class LoadRequest;

    /// None for an asset that no bundle holds.
    std::optional<std::string> FindAssetBundleName(const std::string& assetName) const;
    std::string FindExtension(const std::string& assetName) const;
    /// None until it and every bundle it needs have arrived; meanwhile their downloads start.
    std::shared_ptr<Engine::AssetBundle> GetAssetBundle(const std::string& bundleName);
    /// The bundle alone: none until it has arrived, and meanwhile its download starts.
    std::shared_ptr<Engine::AssetBundle> FetchAssetBundle(const std::string& bundleName);
    void DownloadAssetBundle(const std::string& bundleName);
    void OnDownloadFailed(const std::string& bundleName);
    bool IsWaitingToRetry(const std::string& bundleName) const;

    /// Without an error handler, a bundle whose download failed waits before it is fetched again.
    struct DownloadRetry {
        int failures = 0;
        /// Unscaled game time.
        double notBefore = 0;
    };
    static constexpr double FirstRetryDelay = 1;
    static constexpr double LongestRetryDelay = 60;

    std::string url;
    std::uint32_t manifestCrc = 0;
    std::unique_ptr<IDownloader> downloader;
    Engine::Handle<Engine::AssetBundleManifest> manifest;
    Engine::Handle<AssetBundleMapping> mapping;
    Base::OrderedMap<std::string, std::shared_ptr<LoadRequest>> loadRequestMap;
    Base::OrderedMap<std::string, std::shared_ptr<Engine::AssetBundle>> assetBundleMap;
    Base::OrderedMap<std::string, std::shared_ptr<IHandle>> assetBundleDownloadMap;
    Base::OrderedMap<std::string, DownloadRetry> downloadRetryMap;
    std::vector<std::string> updateLoadRequestList;
    std::shared_ptr<IErrorHandler> errorHandler;
};

}  // namespace AssetManagement
}  // namespace Quorbit
