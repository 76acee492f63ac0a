#pragma once

#include <functional>

#include "framework/runtime/managers/manager.h"
#include "platform/device/keyboard.h"

namespace Quorbit {

/// Opens the on-screen keyboard for one request at a time, and polls it until it is done or cancelled.
class KeyboardManager : public Manager {
public:
    using CompletionAction = std::function<void(const std::string&)>;
    using CancelledAction = std::function<void()>;

    static void Describe(Base::TypeBuilder<KeyboardManager>& type);

    /// While another keyboard is open, which includes its callbacks, cancels the new request at once and answers false.
    /// Either action may be empty.
    bool OpenKeyboard(const Platform::KeyboardRequest& request, CompletionAction completionAction,
                      CancelledAction cancelledAction);
    /// With the keyboard's default options.
    bool OpenKeyboard(const std::string& text, CompletionAction completionAction, CancelledAction cancelledAction);

protected:
    UpdateState OnUpdate() override;

private:
    std::shared_ptr<const Platform::KeyboardEntry> keyboard;
    CompletionAction onComplete;
    CancelledAction onCancelled;
};

}  // namespace Quorbit
