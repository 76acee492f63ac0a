// Content files from outside the game. Only the asset-bundle manager opens them, and the game does not start it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/async_operation.h"

namespace Engine {

class ResourceRequest;
class WebRequest;

/// A set of content files that came from outside the game. Its files are resources under "AssetBundles/<name>/", so
/// the name and every file name inside it are checked: none may lead out of its folder.
///
/// The file form is "BUNDLE 1\n", then for each file its name, a line feed, its length in decimal, a line feed and its
/// bytes.
class AssetBundle {
public:
    /// Throws FormatError for a malformed bundle, or a name that would leave its folder.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::string_view bytes);
    static std::string Pack(const std::map<std::string, std::string>& files);
    /// Whether a name may be used for a bundle or a file in one: parts split by "/", none empty, "." or "..".
    static bool IsSafeName(std::string_view name);

    const std::string& GetName() const { return name; }
    /// Takes a name with or without its extension, in any case.
    bool Contains(std::string_view assetName) const;
    /// Completes in the next frame, with none for a name that it does not hold.
    std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view assetName, const Base::TypeInfo& type) const;
    /// Forgets the bundle; what was taken from it stays.
    void Unload() { unloaded = true; }
    bool IsUnloaded() const { return unloaded; }

private:
    std::string ResourcePath(std::string_view assetName) const;

    std::string name;
    std::vector<std::string> fileNames;
    bool unloaded = false;
};

/// Which bundles there are, their hashes and what each needs. Imported from JSON:
/// `{ "bundles": { "props": { "hash": "3f2a", "dependencies": ["textures"] } } }`.
class AssetBundleManifest : public Asset {
public:
    static void Describe(Base::TypeBuilder<AssetBundleManifest>& type);

    /// Empty for a bundle that it does not know.
    std::string GetAssetBundleHash(std::string_view bundleName) const;
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    /// Every bundle needed below it, nearest first, each once.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;

protected:
    void Import(std::string_view extension, const std::string& bytes) override;

private:
    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };

    std::map<std::string, Entry, std::less<>> bundles;
};

/// A bundle fetched over http or https and kept in the cache folder under its URL and version, so that the same
/// version is fetched once.
class AssetBundleDownload : public AsyncOperation, public std::enable_shared_from_this<AssetBundleDownload> {
public:
    /// A hash of letters and digits names the version. Anything else fails the download.
    static std::shared_ptr<AssetBundleDownload> Start(std::string url, std::string bundleName, const std::string& hash);
    /// A CRC of 0 is not checked.
    static std::shared_ptr<AssetBundleDownload> Start(std::string url, std::string bundleName, std::uint32_t version,
                                                      std::uint32_t crc);
    static bool IsCacheReady() { return true; }

    /// None unless it succeeded.
    const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return bundle; }
    /// Empty unless it failed.
    const std::string& GetErrorText() const { return errorText; }
    void Abort();

private:
    AssetBundleDownload(std::string address, std::string bundle) : url(std::move(address)), name(std::move(bundle)) {}

    void Run(const std::string& version, std::uint32_t crc);
    void Finish(const std::string& bytes, std::uint32_t crc);
    void Fail(std::string message);

    std::string url;
    std::string name;
    std::filesystem::path file;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<AssetBundle> bundle;
    std::string errorText;
};

}  // namespace Engine
