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
    /// Options that a form leaves out keep the keyboard's defaults.
    bool OpenKeyboard(const std::string& text, CompletionAction completionAction, CancelledAction cancelledAction);
    bool OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, CompletionAction completionAction,
                      CancelledAction cancelledAction);
    bool OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection,
                      CompletionAction completionAction, CancelledAction cancelledAction);
    bool OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection, bool multiline,
                      CompletionAction completionAction, CancelledAction cancelledAction);
    bool OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection, bool multiline,
                      bool secure, CompletionAction completionAction, CancelledAction cancelledAction);
    bool OpenKeyboard(const std::string& text, Platform::KeyboardType keyboardType, bool autocorrection, bool multiline,
                      bool secure, bool alert, CompletionAction completionAction, CancelledAction cancelledAction);

protected:
    /// A callback that throws still ends the keyboard, so that the next request is heard.
    UpdateState OnUpdate() override;

private:
    std::shared_ptr<const Platform::KeyboardEntry> keyboard;
    CompletionAction onComplete;
    CancelledAction onCancelled;
};

}  // namespace Quorbit
