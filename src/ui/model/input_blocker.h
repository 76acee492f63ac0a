#pragma once

#include "framework/runtime/operations/disposable.h"
#include "ui/model/fwd.h"

namespace Quorbit::Ui {

/// Keeps every panel deaf to touches until it is disposed. Merely dropping it releases nothing.
class InputBlocker final : public IDisposable {
public:
    explicit InputBlocker(UiManager& blockedManager);
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    /// Throws InvalidOperationError the second time.
    void Dispose() override;
    /// Disposes it unless that has been done.
    void Release();
    bool IsDisposed() const { return disposed; }

    /// Runs the call. An error that leaves it releases the block and passes on.
    void ReleaseOnError(const auto& call) {
        try {
            call();
        } catch (...) {
            Release();
            throw;
        }
    }
    /// Runs the call, and releases the block however that ends.
    void ReleaseAfter(const auto& call) {
        ReleaseOnError(call);
        Release();
    }

private:
    Engine::Handle<UiManager> manager;
    bool disposed = false;
};

}  // namespace Quorbit::Ui
