/*
 * Takes a picture of the finished frame, encodes it as JPEG and writes it through the file
 * manager, one request at a time. CaptureScreenshot queues an operation, Execute captures and
 * starts the write, and the operation itself listens for the end of that write. It then runs the
 * caller's callback and calls Advance, which drops the head and starts the next request. Advance
 * removes whatever is at the head, so an operation must finish only once.
 */
#include "services/telemetry/sharing/screen_capture_manager.h"

#include "engine/core/routine.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "framework/data/files/file_manager.h"
#include "framework/data/files/file_system.h"

namespace Quorbit {
namespace {

constexpr const char* ScreenshotFolder = "Screenshot";
constexpr int JpegQuality = 75;

}  // namespace

/// One request. It hears how its file write ended, and then hands the queue on to the next request.
class ScreenCaptureManager::CaptureOperation : public IAsynchronousOperation,
                                               public IAsynchronousOperationFailure,
                                               public IHandle {
public:
    CaptureOperation(Engine::Handle<ScreenCaptureManager> owner, Io::SystemPath target, Completion completion,
                     std::function<void()> failure)
        : manager(owner), path(std::move(target)), action(std::move(completion)), errorAction(std::move(failure)) {}

    const Io::SystemPath& GetPath() const { return path; }
    void SetWriteHandle(std::shared_ptr<IHandle> write) { handle = std::move(write); }

    // There is no write handle until Execute has started the write. Before that this returns false
    // and the request keeps its place in the queue.
    bool Cancel() override { return handle && handle->Cancel(); }

    void OnComplete() override {
        Finish([this] {
            if (action) action(path);
        });
    }
    void OnFailed(const IError&) override { Fail(); }
    void OnException(const std::exception_ptr&) override { Fail(); }
    void OnCancel() override { Fail(); }

    // A failed, throwing or cancelled write and a failed capture all end here; the caller's
    // callback is not told which it was.
    void Fail() {
        Finish([this] {
            if (errorAction) errorAction();
        });
    }

private:
    /// The queue moves on even when the callback throws, which then passes on.
    template <class Callback>
    void Finish(const Callback& callback) {
        // The callback runs while its request is still at the head, so a capture asked for inside
        // it is only queued, and Advance starts it. Without the catch branch a throwing callback
        // would leave its request at the head, and later ones would wait for good.
        try {
            callback();
        } catch (...) {
            if (manager) manager->Advance();
            throw;
        }
        if (manager) manager->Advance();
    }

    Engine::Handle<ScreenCaptureManager> manager;
    Io::SystemPath path;
    Completion action;
    std::function<void()> errorAction;
    std::shared_ptr<IHandle> handle;
};

void ScreenCaptureManager::Describe(Base::TypeBuilder<ScreenCaptureManager>& type) {
    type.Extends<Manager>();
}

void ScreenCaptureManager::OnInitialise() {
    Manager::OnInitialise();
    writeQueue.clear();
    // Made up front, so that the folder is there before GetFilePath's paths are written to.
    Io::Directory::EnsureExists(Io::SystemPath::GetPersistentDataPath().AppendRelativePath(ScreenshotFolder));
}

void ScreenCaptureManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<Io::FileManager>();
}

std::shared_ptr<IHandle> ScreenCaptureManager::CaptureScreenshot(const std::string& name, Completion onComplete,
                                                                 std::function<void()> onFailure) {
    const auto operation =
        std::make_shared<CaptureOperation>(this, GetFilePath(name), std::move(onComplete), std::move(onFailure));
    writeQueue.push_back(operation);
    // Only a request that enters an empty queue starts itself. A second one makes the size 2 and
    // waits until the first calls Advance.
    if (writeQueue.size() == 1) StartRoutine(Execute(operation));
    return operation;
}

Io::SystemPath ScreenCaptureManager::GetFilePath(const std::string& filename) {
    return Io::SystemPath::GetPersistentDataPath()
        .AppendRelativePath(ScreenshotFolder)
        .AppendRelativePath(filename + ".png");
}

Engine::Routine ScreenCaptureManager::Execute(std::shared_ptr<CaptureOperation> operation) {
    // The frame has to be fully drawn before it is read back.
    co_await Engine::EndOfFrame();
    Platform::Bytes jpeg;
    try {
        jpeg = Engine::EncodeJpeg(Engine::Shared<Engine::Graphics>().CaptureFrame(), JpegQuality);
    } catch (...) {
        // A machine that cannot draw has nothing to save; the request fails and the next one is served.
        operation->Fail();
        co_return;
    }
    // The operation goes along as the listener of its own write, which is how OnComplete and the
    // failure methods get called.
    operation->SetWriteHandle(
        fileManager->WriteFile(operation->GetPath(), std::move(jpeg), DefaultAsynchronousOperation(operation), true));
}

void ScreenCaptureManager::Advance() {
    // Calling pop_front on an empty deque is undefined, and OnInitialise may have cleared the
    // queue in the meantime.
    if (!writeQueue.empty()) writeQueue.pop_front();
    if (!writeQueue.empty()) StartRoutine(Execute(writeQueue.front()));
}

}  // namespace Quorbit
