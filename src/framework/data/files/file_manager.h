#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/files/path.h"
#include "framework/runtime/managers/manager.h"
#include "framework/runtime/operations/asynchronous_operation.h"
#include "framework/runtime/operations/handle.h"
#include "platform/encoding/bytes.h"

namespace Quorbit::Io {

/// Reads and writes whole files on the thread pool. Callbacks run on the main thread, in a later frame. A write goes to
/// a temporary sibling first, so that half a file is never seen under the target's name.
class FileManager : public Manager {
public:
    /// Makes missing folders.
    std::shared_ptr<IHandle> WriteFile(const SystemPath& path, Platform::Bytes bytes,
                                       DefaultAsynchronousOperation operation = {}, bool persistDeactivate = false);

    /// A missing file ends in OnException.
    std::shared_ptr<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperationOf<Platform::Bytes> operation,
                                      bool persistDeactivate = false);

    // The two below are defined in json_files.h. Both go on through a handover.

    /// The object is turned into text during the call; an error in that also ends in OnException.
    template <class T>
    std::shared_ptr<IHandle> WriteJsonFile(const SystemPath& path, const T& object,
                                           DefaultAsynchronousOperation operation = {});

    /// A missing file ends in OnFailed; text that cannot be read completes with none.
    template <class T>
    std::shared_ptr<IHandle> ReadJsonFile(const SystemPath& path,
                                          DefaultAsynchronousOperationOf<std::optional<T>> operation);

protected:
    void OnRegister() override;

private:
    class Operation;
    using TextOperation = DefaultAsynchronousOperationOf<std::string>;
    enum class MissingFile { IsException, IsFailure };

    std::shared_ptr<IHandle> Write(const SystemPath& path, const std::function<std::string()>& makeContents,
                                   DefaultAsynchronousOperation operation, bool persistDeactivate);
    std::shared_ptr<IHandle> Read(const SystemPath& path, MissingFile missingFile, TextOperation operation,
                                  bool persistDeactivate);
    std::shared_ptr<Operation> CreateOperation(TextOperation callbacks, bool persistDeactivate);

    Engine::Handle<ExecutionManager> executionManger;
};

}  // namespace Quorbit::Io
