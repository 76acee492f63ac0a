#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/data/files/file_manager.h"
#include "framework/runtime/operations/disposable.h"

namespace Quorbit::Cache {

/// Exclusive access to one cached file. It must be disposed exactly once, which lets the next user in.
class IFilePath : public IDisposable {
public:
    virtual const Io::SystemPath& GetPath() const = 0;
    virtual bool Exists() const = 0;
    /// Disposes itself when the write ends, however it ends, and then tells `operation`.
    virtual void WriteAndDispose(Platform::Bytes bytes, DefaultAsynchronousOperation operation = {}) = 0;
};

/// Callbacks for work done while holding a file: every failure gives the file up, and so does success if `dispose`.
template <class... Data>
DefaultAsynchronousOperationOf<Data...> FilePathAsynchronousOperation(
    std::shared_ptr<IFilePath> filePath, bool dispose,
    std::type_identity_t<std::function<void(const Data&...)>> successAction, std::function<void()> failureAction = {}) {
    const auto succeed = [=](const Data&... data) {
        if (dispose) filePath->Dispose();
        if (successAction) successAction(data...);
    };
    const auto fail = [=](const auto&...) {
        filePath->Dispose();
        if (failureAction) failureAction();
    };
    return DefaultAsynchronousOperationOf<Data...>(succeed).WhenFailed(fail).WhenException(fail).WhenCancelled(fail);
}

/// Keeps files under the player's data folder, named after their URLs, and lets one user at a time touch each.
class CacheManager : public Manager {
public:
    using IFilePath = Cache::IFilePath;
    using Grant = std::function<void(const std::shared_ptr<IFilePath>&)>;

    /// The URL's MD5 in upper-case hexadecimal, and the extension if there is one.
    static std::string GetFilename(std::string_view url, std::string_view extension = {});
    static Io::SystemPath GetPath(std::string_view folder, std::string_view url, std::string_view extension = {});

    /// Asks for a file, first come first served. When it is free, `onComplete` runs inside this call, which answers
    /// null; otherwise the handle can take the request back.
    std::shared_ptr<IHandle> GetPath(const Io::SystemPath& path, Grant onComplete);
    std::shared_ptr<IHandle> GetPath(std::string_view folder, std::string_view url, Grant onComplete,
                                     std::string_view extension = {});

    /// Copies the text assets of a resource folder into a cache folder, leaving files that are already there.
    void ExtractAssets(std::string_view folder, std::string_view assetPath);

protected:
    void OnRegister() override;
    void OnShutdown() override;

private:
    class FilePath;
    class GetPathHandle;

    void Release(const FilePath& released);
    void Withdraw(const FilePath& waiting);

    Engine::Handle<Io::FileManager> fileManager;
    /// The first in each queue holds the file.
    std::unordered_map<Io::SystemPath, std::deque<std::shared_ptr<FilePath>>> activeFilePathMap;
};

}  // namespace Quorbit::Cache
