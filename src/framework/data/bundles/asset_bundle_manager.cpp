/*
 * Loads assets by name out of downloaded bundles, driven by a per-frame Update. LoadAsset only
 * queues a caller on a LoadRequest, shared by asset name; Update then polls the downloader and
 * lets each request look up its bundle, start missing downloads, load the asset and tell its
 * callers. Setup must come first, because it queues the manifest and then the mapping, through
 * which other assets are found. Callbacks may come back into the manager, so loops walk copies of
 * the keys and look each entry up again. Exceptions thrown by load callbacks are collected and
 * raised after the loop.
 */
#include "framework/data/bundles/asset_bundle_manager.h"

#include <cmath>

#include "engine/bundles/asset_bundle.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/data/bundles/asset_bundle_mapping.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "framework/utilities/device/application_helper.h"

namespace Quorbit::AssetManagement {
namespace {

[[noreturn]] void ThrowNotReady() {
    throw Base::InvalidOperationError("AssetBundleManager is not yet ready");
}

}  // namespace

// Downloads.

class AssetBundleManager::DefaultDownloader final : public IDownloader {
public:
    class Entry final : public IHandle, public std::enable_shared_from_this<Entry> {
    public:
        Entry(DefaultDownloader& owner, std::string address, BundleOperation callbacks,
              std::shared_ptr<Engine::AssetBundleDownload> download)
            : downloader(&owner), url(std::move(address)), operation(std::move(callbacks)), www(std::move(download)) {}

        /// Whether it has ended.
        bool Update() {
            // Polled once per downloader Update. A download that is done but holds no bundle
            // counts as failed and passes on the engine's error text.
            if (!www->IsDone()) return false;
            if (www->GetAssetBundle()) {
                operation.OnComplete(www->GetAssetBundle());
            } else {
                operation.OnFailed(Error(www->GetErrorText()));
            }
            return true;
        }

        bool Cancel() override {
            // Succeeds only while the downloader still lists this address, so a second Cancel, or
            // one after the download has ended, returns false and OnCancel is not repeated.
            if (!downloader || !downloader->downloadMap.Remove(url)) return false;
            downloader = nullptr;
            if (!www->IsDone()) www->Abort();
            operation.OnCancel();
            return true;
        }

        // Null once the download has ended or been cancelled, or the downloader is destroyed;
        // Cancel then does nothing.
        DefaultDownloader* downloader;
        std::string url;
        BundleOperation operation;
        std::shared_ptr<Engine::AssetBundleDownload> www;
    };

    ~DefaultDownloader() override {
        // Handles given to callers can outlive the downloader. Clearing their back pointer keeps a
        // late Cancel from reaching a destroyed map.
        for (const auto& [address, entry] : downloadMap) entry->downloader = nullptr;
    }

    bool IsReady() const override { return Engine::AssetBundleDownload::IsCacheReady(); }

    std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                      const std::string& hash, BundleOperation operation) override {
        const std::string address = MakeUrl(baseUrl, assetBundleName);
        return Add(address, std::move(operation), Engine::AssetBundleDownload::Start(address, assetBundleName, hash));
    }

    std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, std::uint32_t crc,
                                      BundleOperation operation) override {
        const std::string address = MakeUrl(baseUrl, assetBundleName);
        return Add(address, std::move(operation), Engine::AssetBundleDownload::Start(address, assetBundleName, 0, crc));
    }

    void Update() override {
        // Walks a copy of the keys, since a callback may start or cancel downloads and so change
        // the map. An address cancelled earlier in the same pass is no longer found and is
        // skipped.
        for (const std::string& address : downloadMap.GetKeys()) {
            const auto* entry = downloadMap.Find(address);
            if (!entry) continue;
            // This copy keeps the entry alive through its own callback, even if the map drops it
            // meanwhile.
            const std::shared_ptr<Entry> held = *entry;
            if (held->Update()) {
                downloadMap.Remove(address);
                held->downloader = nullptr;
            }
        }
    }

private:
    // Joins the parts with a slash, so "base" and "ui" give "base/ui". Both Download overloads
    // call this before they start the engine download, so a duplicate address throws with nothing
    // started.
    std::string MakeUrl(const std::string& baseUrl, const std::string& assetBundleName) const {
        std::string address = baseUrl + "/" + assetBundleName;
        if (downloadMap.Contains(address)) throw Base::InvalidOperationError("Already downloading from: {}", address);
        return address;
    }

    std::shared_ptr<IHandle> Add(const std::string& address, BundleOperation operation,
                                 std::shared_ptr<Engine::AssetBundleDownload> download) {
        auto entry = std::make_shared<Entry>(*this, address, std::move(operation), std::move(download));
        downloadMap.Add(address, entry);
        return entry;
    }

    // Downloads in progress by full address, at most one for each.
    Base::OrderedMap<std::string, std::shared_ptr<Entry>> downloadMap;
};

// Loads.

class ILoadEntry {
public:
    virtual ~ILoadEntry() = default;

    // The class this caller asked for. The request starts one load per distinct class and later
    // uses the class to pick this caller's result.
    virtual const Base::TypeInfo& GetType() const = 0;
    // The asset may be of another class than GetType when the load for that class found nothing,
    // so an implementation has to check it.
    virtual void OnComplete(Engine::Handle<Engine::Object> asset) = 0;
    virtual void OnFailed(const IError& error) = 0;
    virtual void OnException(const std::exception_ptr& exception) = 0;
    virtual void OnCancel() = 0;
};

/// One asset that one or more callers wait for, each for the class that it asked for.
class AssetBundleManager::LoadRequest final : public std::enable_shared_from_this<LoadRequest> {
public:
    explicit LoadRequest(std::string assetName) : AssetName(std::move(assetName)) {}

    // Callers may join until the request finishes, even while loads are running, as the next
    // Update starts a load for any new class. The check also guards the list, which no longer
    // exists once the callers have been told.
    void Add(std::shared_ptr<ILoadEntry> entry) {
        if (finished)
            throw Base::InvalidOperationError("It's not possible to load an asset during its own operation actions");
        loadEntryList->push_back(std::move(entry));
    }

    // Withdraws one caller and leaves the others waiting. The request itself stays listed even if
    // this was the last caller, and ends in a later Update.
    bool CancelLoadEntry(const ILoadEntry& entry) {
        if (finished || !loadEntryList) return false;
        const auto found =
            std::ranges::find_if(*loadEntryList, [&](const auto& listed) { return listed.get() == &entry; });
        if (found == loadEntryList->end()) return false;
        // Erasing drops the list's reference, so this one keeps the entry alive for OnCancel.
        // Erasing first also means that a callback that cancels again finds nothing.
        const std::shared_ptr<ILoadEntry> cancelled = *found;
        loadEntryList->erase(found);
        cancelled->OnCancel();
        return true;
    }

    /// An exception from a caller's callback lands in `thrown` once every caller has heard.
    bool OnCancel(std::exception_ptr& thrown) {
        if (finished) return false;
        // Set before the callers are told, so that a callback that tries to join or cancel finds
        // the request closed.
        finished = true;
        TellEveryone([](ILoadEntry& entry) { entry.OnCancel(); }, thrown);
        return true;
    }

    /// Whether it is done. An exception from a caller's callback lands in `thrown` once every caller has heard.
    bool Update(AssetBundleManager& manager, std::exception_ptr& thrown) {
        if (finished) return true;
        std::optional<Error> failure;
        try {
            // Kept once it has arrived, so later frames skip the lookup and go straight to the
            // loads.
            if (!assetBundle) {
                // Throws for an ordinary asset while the mapping is not loaded. The catch below
                // turns that into OnException for every caller, so a load queued too early ends
                // instead of waiting.
                const std::optional<std::string> bundleName = manager.FindAssetBundleName(AssetName);
                if (!bundleName) {
                    failure.emplace(fmt::format("No asset bundle holds '{}'", AssetName));
                } else {
                    assetBundle = manager.GetAssetBundle(*bundleName);
                }
            }
            if (!failure) {
                // The bundle or one it depends on is still on its way; the next Update asks again.
                if (!assetBundle) return false;
                // Repeated on every pass to cover callers who joined since the last one. StartLoad
                // skips classes that already have a load.
                for (const auto& entry : *loadEntryList) StartLoad(manager, entry->GetType());
                if (!std::ranges::all_of(loads, [](const Load& load) { return load.request->IsDone(); })) return false;
                // Where a caller's own class found nothing, the asset as it is tells that caller why.
                const bool anyFoundNothing = std::ranges::any_of(
                    *loadEntryList, [&](const auto& entry) { return !FindAsset(entry->GetType()); });
                // A caller who asks for a component class may get nothing, while the same name
                // loaded as Object yields the GameObject that carries it. The first pass here
                // starts that load and returns false. Once it is done, StartLoad finds it listed,
                // returns false, and control goes on to the results.
                if (anyFoundNothing && StartLoad(manager, Base::TypeOf<Engine::Object>())) return false;
                // Filled in even when the loads succeeded, but handed only to callers for whom
                // neither lookup below finds an asset.
                failure.emplace(fmt::format("The asset bundle '{}' has no '{}'", assetBundle->GetName(), AssetName));
            }
        } catch (...) {
            finished = true;
            const std::exception_ptr exception = std::current_exception();
            TellEveryone([&](ILoadEntry& entry) { entry.OnException(exception); }, thrown);
            return true;
        }
        finished = true;
        // Null when no caller needed the plain Object load, or when that load found nothing
        // either.
        const Engine::Handle<Engine::Object> asIs = FindAsset(Base::TypeOf<Engine::Object>());
        TellEveryone(
            [&](ILoadEntry& entry) {
                // Each caller gets the result for its own class first, then the plain object, then
                // the failure. One request can therefore succeed for one caller and fail for
                // another.
                if (const auto asked = FindAsset(entry.GetType())) return entry.OnComplete(asked);
                if (asIs) return entry.OnComplete(asIs);
                entry.OnFailed(*failure);
            },
            thrown);
        return true;
    }

    const std::string AssetName;

private:
    // One engine load of this asset as one class. Classes are compared by the address of their
    // TypeInfo.
    struct Load {
        const Base::TypeInfo* type;
        std::shared_ptr<Engine::ResourceRequest> request;
    };

    /// Whether it started one: each class is loaded once.
    bool StartLoad(const AssetBundleManager& manager, const Base::TypeInfo& type) {
        if (std::ranges::any_of(loads, [&](const Load& load) { return load.type == &type; })) return false;
        // The bundle is asked for the name with the mapping's extension, so "icon" with extension
        // "png" is loaded as "icon.png". Without an extension the bare name is used.
        const std::string extension = manager.FindExtension(AssetName);
        loads.push_back(
            {&type, assetBundle->LoadAssetAsync(extension.empty() ? AssetName : AssetName + "." + extension, type)});
        return true;
    }

    // Null means either that no load was started for the class or that its load found nothing.
    // Update calls this only after every load is done.
    Engine::Handle<Engine::Object> FindAsset(const Base::TypeInfo& type) const {
        const auto found = std::ranges::find(loads, &type, &Load::type);
        return found == loads.end() ? nullptr : found->request->GetAsset();
    }

    /// Each caller hears once, and one whose callback throws does not keep the others from hearing.
    template <class Tell>
    void TellEveryone(const Tell& tell, std::exception_ptr& thrown) {
        // The list is taken out and reset before the first callback, so nothing a callback does
        // can change what is being walked.
        std::vector<std::shared_ptr<ILoadEntry>> entries = std::move(*loadEntryList);
        loadEntryList.reset();
        for (const auto& entry : entries) {
            try {
                tell(*entry);
            } catch (...) {
                // Only the first exception is kept, also across several requests, because callers
                // pass the same `thrown` along.
                if (!thrown) thrown = std::current_exception();
            }
        }
    }

    std::shared_ptr<Engine::AssetBundle> assetBundle;
    std::vector<Load> loads;
    // Holds a list, possibly empty, until the callers are told, and no value after that.
    std::optional<std::vector<std::shared_ptr<ILoadEntry>>> loadEntryList{std::in_place};
    bool finished = false;
};

namespace {

/// One caller's load, which hands over the asset as the class that it asked for.
class LoadEntry final : public ILoadEntry, public IHandle {
public:
    // The request owns its entries, so the link back is weak; a shared pointer would make a cycle
    // that keeps both alive.
    LoadEntry(std::weak_ptr<AssetBundleManager::LoadRequest> owner, const Base::TypeInfo& wanted,
              AssetOperation<Engine::Object> callbacks)
        : Request(std::move(owner)), type(&wanted), Operation(std::move(callbacks)) {}

    const Base::TypeInfo& GetType() const override { return *type; }
    // Takes the asset as it is when its class fits, otherwise looks for the wanted class among the
    // components of a GameObject. A GameObject without that component and an object of an
    // unrelated class both end in OnFailed. The asset must not be null.
    void OnComplete(Engine::Handle<Engine::Object> asset) override {
        if (asset->GetType().IsA(*type)) return Operation.OnComplete(asset);
        if (const auto object = asset.As<Engine::GameObject>()) {
            if (const auto component = object->GetComponent(*type)) return Operation.OnComplete(component);
            return Operation.OnFailed(AssetBundleManager::Error(fmt::format(
                "Cannot find component of type: {}: on GameObject", Hierarchy::HierarchyHelper::GetSimpleName(*type))));
        }
        Operation.OnFailed(AssetBundleManager::Error(
            fmt::format("Cannot convert requested object type: Requested type: {}: Recieved type: {}",
                        Hierarchy::HierarchyHelper::GetSimpleName(*type), asset->GetType().GetName())));
    }
    void OnFailed(const IError& error) override { Operation.OnFailed(error); }
    void OnException(const std::exception_ptr& exception) override { Operation.OnException(exception); }
    void OnCancel() override { Operation.OnCancel(); }

    bool Cancel() override {
        // False once the request is gone or has finished. Only this caller leaves; others waiting
        // for the same asset are not affected.
        const auto request = Request.lock();
        return request && request->CancelLoadEntry(*this);
    }

private:
    std::weak_ptr<AssetBundleManager::LoadRequest> Request;
    const Base::TypeInfo* type;
    AssetOperation<Engine::Object> Operation;
};

}  // namespace

// The manager.

void AssetBundleManager::Describe(Base::TypeBuilder<AssetBundleManager>& type) {
    type.Extends<Manager>().Mark(CategoryAttribute(LogCategory));
}

std::string AssetBundleManager::GetManifestAssetBundleName() {
    return ApplicationHelper::GetCurrentPlatformName();
}

// Both are needed: the mapping names the bundle of an asset, and the manifest names the bundles
// that one depends on.
bool AssetBundleManager::IsReady() const {
    return manifest && mapping;
}

void AssetBundleManager::Awake() {
    Manager::Awake();
    // Stays disabled until Setup has provided a downloader and turns it on.
    SetEnabled(false);
}

void AssetBundleManager::Setup(const std::string& baseUrl, std::uint32_t crc) {
    Setup(baseUrl, crc, std::make_unique<DefaultDownloader>());
}

void AssetBundleManager::Setup(const std::string& baseUrl, std::uint32_t crc,
                               std::unique_ptr<IDownloader> assetBundleDownloader) {
    // The downloader doubles as the mark that Setup has run, so a second call throws before it
    // changes the address or checksum.
    if (downloader) throw Base::InvalidOperationError("Asset Bundle Manager has already been set up");
    url = baseUrl;
    manifestCrc = crc;
    downloader = std::move(assetBundleDownloader);
    const Engine::Handle<AssetBundleManager> self = this;
    // The mapping is requested only from the manifest's callback, because its bundle's hash and
    // dependencies come from the manifest. Each callback tests the handle first, as the manager
    // may be gone by then.
    LoadAsset<Engine::AssetBundleManifest>(
        std::string(ManifestAssetName), [self](Engine::Handle<Engine::AssetBundleManifest> loaded) {
            if (!self) return;
            self->manifest = loaded;
            self->LoadAsset<AssetBundleMapping>(std::string(MappingAssetName),
                                                [self](Engine::Handle<AssetBundleMapping> arrived) {
                                                    if (self) self->mapping = arrived;
                                                });
        });
    SetEnabled(true);
}

void AssetBundleManager::SetDownloadErrorHandler(std::shared_ptr<IErrorHandler> handler) {
    if (handler && errorHandler) throw Base::InvalidOperationError("Download error handler has already been set");
    errorHandler = std::move(handler);
}

// Nothing is loaded here; the request is picked up by Update. The returned handle cancels this
// caller alone. Asking for an asset from within its own completion callback throws, since the
// finished request is still listed at that point.
std::shared_ptr<IHandle> AssetBundleManager::LoadAsset(const std::string& assetName, const Base::TypeInfo& type,
                                                       AssetOperation<Engine::Object> operation) {
    std::shared_ptr<LoadRequest>* found = loadRequestMap.Find(assetName);
    const std::shared_ptr<LoadRequest> request =
        found ? *found : loadRequestMap.Add(assetName, std::make_shared<LoadRequest>(assetName));
    auto entry = std::make_shared<LoadEntry>(request, type, std::move(operation));
    request->Add(entry);
    return entry;
}

std::optional<std::string> AssetBundleManager::FindAssetBundleName(const std::string& assetName) const {
    // These two names are resolved without the mapping, which is itself loaded through this path
    // and could otherwise never be found.
    if (assetName == ManifestAssetName) return GetManifestAssetBundleName();
    if (assetName == MappingAssetName) return std::string(MappingAssetBundleName);
    if (!mapping) {
        throw Base::InvalidOperationError(
            "Cannot get an asset name before the asset mapping data has been loaded. Check 'Ready' before loading "
            "assets.");
    }
    const AssetBundleMapping::Value* value = mapping->GetAssetBundleMapping().Find(assetName);
    return value ? std::optional(value->bundleName) : std::nullopt;
}

std::string AssetBundleManager::FindExtension(const std::string& assetName) const {
    // Unlike FindAssetBundleName, this does not throw without a mapping but reports no extension.
    if (assetName == ManifestAssetName || assetName == MappingAssetName || !mapping) return {};
    const AssetBundleMapping::Value* value = mapping->GetAssetBundleMapping().Find(assetName);
    return value ? value->extension : std::string();
}

bool AssetBundleManager::ContainsAsset(const std::string& assetName) const {
    if (!IsReady()) ThrowNotReady();
    return FindAssetBundleName(assetName).has_value();
}

std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetName) const {
    if (!IsReady()) ThrowNotReady();
    const std::optional<std::string> bundleName = FindAssetBundleName(assetName);
    if (!bundleName) {
        throw Base::InvalidOperationError("Invalid call to GetAssetBundleDependencies: Asset: {}: not found",
                                          assetName);
    }
    std::vector<std::string> names{*bundleName};
    // The manifest's own bundle is listed alone, with no dependency query.
    if (*bundleName != GetManifestAssetBundleName()) {
        for (std::string& dependency : manifest->GetAllDependencies(*bundleName))
            names.push_back(std::move(dependency));
    }
    return names;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& bundleName) {
    // Every bundle that it needs, directly or through others, is asked for once, as bundles may need each other.
    bool dependenciesLoaded = true;
    if (bundleName != GetManifestAssetBundleName() && manifest) {
        for (const std::string& dependency : manifest->GetAllDependencies(bundleName)) {
            // The loop goes on after a miss so that all missing downloads start in the same pass.
            // If A needs B and C and none is here, the first call starts B, C and A and returns
            // null; a later call returns A once all three are in.
            if (!FetchAssetBundle(dependency)) dependenciesLoaded = false;
        }
    }
    std::shared_ptr<Engine::AssetBundle> loaded = FetchAssetBundle(bundleName);
    return dependenciesLoaded ? loaded : nullptr;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::FetchAssetBundle(const std::string& bundleName) {
    // A bundle is either loaded, downloading, waiting to retry, or none of these; only in the last
    // case does a download start. Calling this every frame is therefore harmless.
    if (const std::shared_ptr<Engine::AssetBundle>* loaded = assetBundleMap.Find(bundleName)) return *loaded;
    if (!assetBundleDownloadMap.Contains(bundleName) && !IsWaitingToRetry(bundleName)) DownloadAssetBundle(bundleName);
    return nullptr;
}

void AssetBundleManager::DownloadAssetBundle(const std::string& bundleName) {
    if (assetBundleDownloadMap.Contains(bundleName)) {
        throw Base::InvalidOperationError("Asset bundle: {}: is already being downloaded", bundleName);
    }
    const Engine::Handle<AssetBundleManager> self = this;
    BundleOperation operation = BundleOperation([self, bundleName](const std::shared_ptr<Engine::AssetBundle>& bundle) {
                                    if (!self) return;
                                    // Success also forgets earlier failures, so a later failure of
                                    // this bundle would start again from the shortest wait.
                                    self->assetBundleMap.Set(bundleName, bundle);
                                    self->assetBundleDownloadMap.Remove(bundleName);
                                    self->downloadRetryMap.Remove(bundleName);
                                })
                                    .WhenFailed([self, bundleName](const IError& error) {
                                        error.Log();
                                        if (self) self->OnDownloadFailed(bundleName);
                                    })
                                    .WhenException([self, bundleName](const std::exception_ptr&) {
                                        if (self) self->OnDownloadFailed(bundleName);
                                    })
                                    .WhenCancelled([self, bundleName] {
                                        if (!self) return;
                                        std::exception_ptr thrown;
                                        // A cancelled download takes with it every request that
                                        // needs the bundle, be it the asset's own or a dependency.
                                        // Earlier callbacks may remove requests, so each name is
                                        // looked up again.
                                        for (const std::string& assetName : self->loadRequestMap.GetKeys()) {
                                            const auto* request = self->loadRequestMap.Find(assetName);
                                            if (!request) continue;
                                            std::vector<std::string> needed;
                                            try {
                                                needed = self->GetAssetBundleDependencies(assetName);
                                            } catch (const Base::InvalidOperationError&) {
                                                // Before the manifest and mapping, only the asset's own bundle is
                                                // known.
                                                if (const auto own = self->FindAssetBundleName(assetName))
                                                    needed.push_back(*own);
                                            }
                                            if (std::ranges::find(needed, bundleName) == needed.end()) continue;
                                            const std::shared_ptr<LoadRequest> cancelled = *request;
                                            // Taken off the map before its callers are told, so a
                                            // callback that loads the same asset again gets a new
                                            // request instead of the closed one.
                                            self->loadRequestMap.Remove(assetName);
                                            cancelled->OnCancel(thrown);
                                        }
                                        self->assetBundleDownloadMap.Remove(bundleName);
                                        if (thrown) std::rethrow_exception(thrown);
                                    });
    // Hold the place first: a download may report at once.
    assetBundleDownloadMap.Set(bundleName, nullptr);
    // The manifest's bundle is checked by the checksum given to Setup, as the hashes of the other
    // bundles are read from the manifest that it contains.
    std::shared_ptr<IHandle> handle =
        bundleName == GetManifestAssetBundleName()
            ? downloader->Download(url, bundleName, manifestCrc, operation)
            : downloader->Download(url, bundleName, manifest ? manifest->GetAssetBundleHash(bundleName) : "",
                                   operation);
    // If the download reported its end during the call, the place is already gone and the handle
    // is dropped rather than listed as still running.
    if (std::shared_ptr<IHandle>* slot = assetBundleDownloadMap.Find(bundleName)) *slot = std::move(handle);
}

bool AssetBundleManager::IsWaitingToRetry(const std::string& bundleName) const {
    // A bundle with no recorded failure never waits. Unscaled time keeps the wait independent of
    // the game's time scale.
    const DownloadRetry* retry = downloadRetryMap.Find(bundleName);
    return retry && Engine::Time::GetUnscaledTime() < retry->notBefore;
}

void AssetBundleManager::OnDownloadFailed(const std::string& bundleName) {
    if (!errorHandler) {
        // Tried again when a load still needs it, after a wait that doubles with each failure in a row.
        assetBundleDownloadMap.Remove(bundleName);
        DownloadRetry& retry = downloadRetryMap.GetOrAdd(bundleName);
        // The first failure finds a count of 0 and waits 1 second, then 2, 4, 8, 16 and 32. The
        // seventh would give 64 and is held at 60, as are all after it.
        const double delay = std::min(FirstRetryDelay * std::exp2(retry.failures), LongestRetryDelay);
        // The cap keeps the counter from growing without end; the delay has long reached its limit
        // by then.
        retry.failures = std::min(retry.failures + 1, 30);
        retry.notBefore = Engine::Time::GetUnscaledTime() + delay;
        return;
    }
    Trigger(NotificationDownloadOfAssetBundlesFailed());
    const Engine::Handle<AssetBundleManager> self = this;
    // With a handler, the bundle stays listed as downloading until the handler runs this callback.
    // That keeps FetchAssetBundle from starting it again while the handler decides.
    errorHandler->OnError(*this, "Download of asset bundle failed: " + bundleName, [self, bundleName] {
        if (self) self->assetBundleDownloadMap.Remove(bundleName);
    });
}

void AssetBundleManager::Update() {
    Manager::Update();
    // Polled before the requests, so a bundle that arrives in this frame can be used by them in
    // the same frame.
    if (downloader && downloader->IsReady()) downloader->Update();
    // A caller's callback that throws is raised once every request of the frame has been looked at.
    std::exception_ptr thrown;
    // Callbacks may add or cancel requests during the loop. One added now waits for the next
    // frame, and one removed is skipped by the lookup below.
    updateLoadRequestList = loadRequestMap.GetKeys();
    for (const std::string& assetName : updateLoadRequestList) {
        const auto* found = loadRequestMap.Find(assetName);
        if (!found) continue;
        const std::shared_ptr<LoadRequest> request = *found;
        if (request->Update(*this, thrown)) {
            // Removes the entry only if it is still this request, as a callback may have led to
            // its removal and a new request under the same name.
            if (const auto* still = loadRequestMap.Find(assetName); still && *still == request) {
                loadRequestMap.Remove(assetName);
            }
        }
    }
    updateLoadRequestList.clear();
    if (thrown) std::rethrow_exception(thrown);
}

void AssetBundleManager::OnShutdown() {
    std::exception_ptr thrown;
    // The map is emptied before anyone is told, so the cancellation callbacks of the downloads
    // below do not find these requests and cancel them again.
    const auto requests = std::exchange(loadRequestMap, {});
    for (const auto& [assetName, request] : requests) request->OnCancel(thrown);
    const auto downloads = std::exchange(assetBundleDownloadMap, {});
    for (const auto& [bundleName, handle] : downloads) {
        // The handle is null where a place was reserved but no handle has been stored.
        if (handle) handle->Cancel();
    }
    downloadRetryMap.Clear();
    // Bundles are unloaded only after the loads and downloads have been cancelled.
    for (const auto& [bundleName, bundle] : assetBundleMap) bundle->Unload();
    assetBundleMap.Clear();
    Manager::OnShutdown();
    // Raised last, so that a throwing load callback does not keep the bundles from being unloaded
    // or the base class from shutting down.
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace Quorbit::AssetManagement
