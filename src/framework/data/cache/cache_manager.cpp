#include "framework/data/cache/cache_manager.h"

#include "base/text.h"
#include "engine/core/resources.h"
#include "engine/core/text_asset.h"
#include "framework/data/files/file_system.h"
#include "platform/encoding/cryptography.h"

namespace Quorbit::Cache {

class CacheManager::FilePath final : public IFilePath, public std::enable_shared_from_this<FilePath> {
public:
    FilePath(Io::SystemPath file, CacheManager& owner, Grant onGranted)
        : path(std::move(file)), manager(&owner), action(std::move(onGranted)) {}

    const Io::SystemPath& GetPath() const override { return path; }
    bool Exists() const override { return Io::File::Exists(path); }

    void WriteAndDispose(Platform::Bytes bytes, DefaultAsynchronousOperation operation) override {
        if (!handle.expired() && !disposed) throw Base::InvalidOperationError("File is already being written");
        if (disposed) ThrowDisposed();

        const auto disposeThen = [self = shared_from_this(), operation](auto tell) {
            return [self, operation, tell](const auto&... outcome) {
                if (!self->disposed) self->Dispose();
                (operation.*tell)(outcome...);
            };
        };
        using Callbacks = DefaultAsynchronousOperation;
        handle = manager->fileManager->WriteFile(path, std::move(bytes),
                                                 Callbacks(disposeThen(&Callbacks::OnComplete))
                                                     .WhenFailed(disposeThen(&Callbacks::OnFailed))
                                                     .WhenException(disposeThen(&Callbacks::OnException))
                                                     .WhenCancelled(disposeThen(&Callbacks::OnCancel)),
                                                 true);
    }

    void Dispose() override {
        if (std::exchange(disposed, true)) ThrowDisposed();
        if (manager) manager->Release(*this);
    }

    void GrantAccess() { std::exchange(action, nullptr)(shared_from_this()); }

    void CancelWrite() const {
        if (const auto write = handle.lock()) write->Cancel();
    }

private:
    [[noreturn]] static void ThrowDisposed() {
        throw Base::InvalidOperationError("FilePath has already been disposed");
    }

    Io::SystemPath path;
    Engine::Handle<CacheManager> manager;
    Grant action;
    std::weak_ptr<IHandle> handle;
    bool disposed = false;
};

class CacheManager::GetPathHandle final : public IHandle {
public:
    GetPathHandle(CacheManager& owner, const std::shared_ptr<FilePath>& request) : manager(&owner), filePath(request) {}

    bool Cancel() override {
        if (std::exchange(cancelled, true)) return false;
        if (const auto request = filePath.lock(); request && manager) manager->Withdraw(*request);
        return true;
    }

private:
    Engine::Handle<CacheManager> manager;
    std::weak_ptr<FilePath> filePath;
    bool cancelled = false;
};

std::string CacheManager::GetFilename(std::string_view url, std::string_view extension) {
    constexpr char32_t lastAscii = 0x7F;
    Platform::Bytes ascii;
    for (const char32_t character : Base::DecodeUtf8(url)) ascii.push_back(character <= lastAscii ? character : '?');

    const std::string name = Base::ToUpper(Platform::ToHex(Platform::Md5(ascii)));
    return extension.empty() ? name : fmt::format("{}.{}", name, extension);
}

Io::SystemPath CacheManager::GetPath(std::string_view folder, std::string_view url, std::string_view extension) {
    return Io::SystemPath::GetPersistentDataPath().AppendRelativePath(folder).AppendRelativePath(
        GetFilename(url, extension));
}

std::shared_ptr<IHandle> CacheManager::GetPath(std::string_view folder, std::string_view url, Grant onComplete,
                                               std::string_view extension) {
    return GetPath(GetPath(folder, url, extension), std::move(onComplete));
}

std::shared_ptr<IHandle> CacheManager::GetPath(const Io::SystemPath& path, Grant onComplete) {
    const auto request = std::make_shared<FilePath>(path, *this, std::move(onComplete));
    auto& queue = activeFilePathMap[path];
    queue.push_back(request);
    if (queue.size() > 1) return std::make_shared<GetPathHandle>(*this, request);
    request->GrantAccess();
    return nullptr;
}

void CacheManager::Release(const FilePath& released) {
    const auto entry = activeFilePathMap.find(released.GetPath());
    if (entry == activeFilePathMap.end()) return;
    auto& queue = entry->second;
    const auto holder = std::move(queue.front());  // It may have no other owner, and is still in its Dispose.
    queue.pop_front();

    if (queue.empty()) {
        activeFilePathMap.erase(entry);
    } else {
        const auto next = queue.front();
        next->GrantAccess();
    }
}

void CacheManager::Withdraw(const FilePath& waiting) {
    const auto entry = activeFilePathMap.find(waiting.GetPath());
    if (entry == activeFilePathMap.end() || entry->second.front().get() == &waiting) return;
    std::erase_if(entry->second, [&](const auto& request) { return request.get() == &waiting; });
}

void CacheManager::ExtractAssets(std::string_view folder, std::string_view assetPath) {
    const Io::SystemPath target = Io::SystemPath::GetPersistentDataPath().AppendRelativePath(folder);
    for (const auto& asset : Engine::GetResources().LoadAll<Engine::TextAsset>(assetPath)) {
        GetPath(target.AppendRelativePath(asset->GetName()), [asset](const std::shared_ptr<IFilePath>& file) {
            if (file->Exists() || !asset) {
                file->Dispose();
            } else {
                file->WriteAndDispose(Platform::ToBytes(asset->GetText()));
            }
        });
    }
}

void CacheManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<Io::FileManager>();
}

void CacheManager::OnShutdown() {
    std::vector<std::shared_ptr<FilePath>> holders;
    for (const auto& [path, queue] : activeFilePathMap) holders.push_back(queue.front());
    for (const auto& holder : holders) holder->CancelWrite();
    Manager::OnShutdown();
}

}  // namespace Quorbit::Cache
