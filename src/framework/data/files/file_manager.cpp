/*
 * Reads and writes whole files on pool threads and reports the result on the main thread. Write
 * and Read create a managed Operation and start it; a worker fills the shared Transfer and queues
 * Execute, which calls the matching callback. Contents to write are prepared before the worker
 * starts, and while it runs the main thread touches only the cancelled flag. Cancel, shutdown and
 * Execute all take the callbacks through End.
 */
#include "framework/data/files/file_manager.h"

#include <atomic>

#include "engine/core/machine/thread_pool.h"
#include "framework/data/files/file_system.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/managers/managed_object.h"

namespace Quorbit::Io {
namespace {

/// All that a worker shares with the main thread. Its results are read only after the queue has handed them over.
struct Transfer {
    // Atomic because the main thread can set it while the worker reads it.
    std::atomic<bool> cancelled = false;
    std::string data;
    std::exception_ptr exception;
    // Chooses OnFailed instead of OnException when an exception is stored.
    bool isFailure = false;
};

void WriteThroughTemporary(const SystemPath& path, const Transfer& transfer) {
    const SystemPath temporary = path.CreateTemporary();
    Directory::CreateDirectory(path.GetDirectory());
    try {
        File::WriteAllText(temporary, transfer.data);
        // The text went to the temporary first, so a failed write leaves the file at path as it
        // was. A cancel seen by now skips the replacement too.
        if (!transfer.cancelled) File::Replace(temporary, path);
    } catch (const Base::IoError&) {
        File::Delete(temporary);
        throw;
    }
    // After a cancel the temporary is still there and is removed here.
    File::Delete(temporary);
}

}  // namespace

/// The main thread's side of one read or write. It ends once: with its result, or cancelled.
class FileManager::Operation final : public ManagedObject<FileManager>, public IHandle {
public:
    explicit Operation(TextOperation callbacks) : asynchronousOperation(std::move(callbacks)) {}

    void Start(std::shared_ptr<Execution::ExecutionQueue> queue, std::function<void(Transfer&)> work) {
        // The worker only carries the handle; it is looked at back on the main thread.
        auto job = [self = Engine::Handle(this), shared = transfer, queue = std::move(queue), work = std::move(work)] {
            try {
                // An exception stored before the start, as when makeContents throws, skips the
                // work but is still queued for delivery.
                if (!shared->cancelled && !shared->exception) work(*shared);
            } catch (...) {
                // Kept for Execute to pass on; if it left the job here, the queueing below would
                // be skipped and no callback would run.
                shared->exception = std::current_exception();
            }
            // Cancel tells the caller itself, so nothing is queued.
            if (shared->cancelled) return;
            queue->TryEnqueue([self] {
                // The operation may be gone when the queue runs this, so the handle is tested
                // first.
                if (self) self->Execute();
            });
        };
        Engine::Service<Engine::ThreadPool>().Submit(std::move(job));
    }

    bool Cancel() override {
        const auto callbacks = End();
        // An operation that has already ended answers false, and its callbacks are not run again.
        if (!callbacks) return false;
        transfer->cancelled = true;
        callbacks->OnCancel();
        return true;
    }

    void OnShutdown() override {
        // Set before Cancel, so that End does not ask the manager to release an object that is
        // already shutting down.
        released = true;
        Cancel();
        ManagedObject::OnShutdown();
    }

    const std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();

private:
    /// Gives the callbacks to the first ending only.
    std::optional<TextOperation> End() {
        // The exchange comes before the release: should the release lead back to Cancel, that call
        // finds no callbacks and stops.
        auto callbacks = std::exchange(asynchronousOperation, std::nullopt);
        if (callbacks && !released && GetManager()) GetManager()->ReleaseManagedObject(*this);
        return callbacks;
    }

    void Execute() {
        // A cancel that came after the job was queued leaves nothing to take here.
        const auto callbacks = End();
        if (!callbacks) return;
        if (!transfer->exception) {
            callbacks->OnComplete(transfer->data);
        } else if (transfer->isFailure) {
            callbacks->OnFailed(ExceptionError(transfer->exception));
        } else {
            callbacks->OnException(transfer->exception);
        }
    }

    std::optional<TextOperation> asynchronousOperation;
    bool released = false;
};

void FileManager::OnRegister() {
    Manager::OnRegister();
    // Write and Read take their queue from this manager, so registration must come before either.
    executionManger = GetInitialiser()->AcquireManager<ExecutionManager>();
}

std::shared_ptr<IHandle> FileManager::WriteFile(const SystemPath& path, Platform::Bytes bytes,
                                                DefaultAsynchronousOperation operation, bool persistDeactivate) {
    // Capturing bytes by reference works because Write calls this before it returns and does not
    // hand it to the worker.
    const auto makeContents = [&] { return Platform::ToText(bytes); };
    return Write(path, makeContents, std::move(operation), persistDeactivate);
}

std::shared_ptr<IHandle> FileManager::ReadFile(const SystemPath& path,
                                               DefaultAsynchronousOperationOf<Platform::Bytes> operation,
                                               bool persistDeactivate) {
    // Only success needs converting back to bytes; the other endings go straight to the caller's
    // operation.
    const auto deliver = [operation](const std::string& data) { operation.OnComplete(Platform::ToBytes(data)); };
    return Read(path, MissingFile::IsException, {deliver, operation}, persistDeactivate);
}

std::shared_ptr<IHandle> FileManager::Write(const SystemPath& path, const std::function<std::string()>& makeContents,
                                            DefaultAsynchronousOperation operation, bool persistDeactivate) {
    const auto deliver = [operation](const std::string&) { operation.OnComplete(); };
    const auto writing = CreateOperation({deliver, operation}, persistDeactivate);
    try {
        writing->transfer->data = makeContents();
    } catch (...) {
        // Stored instead of thrown, so the caller hears of it through OnException, as with a
        // failed write.
        writing->transfer->exception = std::current_exception();
    }
    // The path is copied because the worker can outlive this call.
    writing->Start(executionManger->GetQueue(), [path](Transfer& transfer) { WriteThroughTemporary(path, transfer); });
    return writing;
}

std::shared_ptr<IHandle> FileManager::Read(const SystemPath& path, MissingFile missingFile, TextOperation operation,
                                           bool persistDeactivate) {
    const auto reading = CreateOperation(std::move(operation), persistDeactivate);
    reading->Start(executionManger->GetQueue(), [path, missingFile](Transfer& transfer) {
        try {
            transfer.data = File::ReadAllText(path);
        } catch (const FileNotFoundException&) {
            // The rethrow reaches the handler in Start, which stores the exception. IsFailure then
            // leads Execute to OnFailed; otherwise, and for any other read error, it calls
            // OnException.
            transfer.isFailure = missingFile == MissingFile::IsFailure;
            throw;
        }
    });
    return reading;
}

std::shared_ptr<FileManager::Operation> FileManager::CreateOperation(TextOperation callbacks, bool persistDeactivate) {
    // Persistence is settled here, before Write or Read starts the operation.
    auto operation = CreateManagedObject<Operation>(std::move(callbacks));
    if (persistDeactivate) PersistManagedObject(*operation);
    return operation;
}

}  // namespace Quorbit::Io
