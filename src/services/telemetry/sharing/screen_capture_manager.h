#pragma once

#include <deque>
#include <functional>

#include "framework/data/files/path.h"
#include "framework/runtime/managers/manager.h"

namespace Quorbit {

namespace Io {
class FileManager;
}

/// Saves pictures of the frame as files, one at a time, in the order they were asked for.
class ScreenCaptureManager : public Manager {
public:
    using Completion = std::function<void(const Io::SystemPath&)>;

    static void Describe(Base::TypeBuilder<ScreenCaptureManager>& type);

    /// Either callback may be empty. Cancelling the handle while the file is being written counts as a failure.
    std::shared_ptr<IHandle> CaptureScreenshot(const std::string& name, Completion onComplete,
                                               std::function<void()> onFailure = {});
    /// The file is named ".png", but holds JPEG data.
    static Io::SystemPath GetFilePath(const std::string& filename);

protected:
    void OnInitialise() override;
    void OnRegister() override;

private:
    class CaptureOperation;

    Engine::Routine Execute(std::shared_ptr<CaptureOperation> operation);
    void Advance();

    /// The head is being served.
    std::deque<std::shared_ptr<CaptureOperation>> writeQueue;
    Engine::Handle<Io::FileManager> fileManager;
};

}  // namespace Quorbit
